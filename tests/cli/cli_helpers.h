#pragma once
// Runs zoltownmap-cli as a script would, on images written by the tests.

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

struct CliRun {
    int status = -1;  // -1 when the program crashed or could not start
    QString out;
    QString err;
};

// The companion built beside the tests.
QString CliPath();
// The locale the tests that read the programs' French run them under.
inline const QString FrenchLocale = QStringLiteral("fr_FR.UTF-8");
// This process's environment, with the programs' language chosen by LANG=locale alone.
QProcessEnvironment EnvironmentIn(const QString &locale);
// Runs the program with no display and no Qt platform chosen, as on a build server.
CliRun RunCli(const QStringList &arguments, const QString &program = CliPath(), const QString &locale = FrenchLocale);

// The offsets whose bytes differ, and the bytes one file has beyond the other's end.
QList<qint64> ChangedOffsets(const QByteArray &before, const QByteArray &after);
// Offsets first, first + 1, ..., first + count - 1.
QList<qint64> OffsetRange(qint64 first, qint64 count);

// Lets failure messages name texts directly.
inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}
