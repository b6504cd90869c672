#pragma once
// What the widgets paint while a log lives, for the tests and benchmarks of the window.

#include <QHash>
#include <QObject>
#include <QRegion>
#include <QStringList>

// Records every paint of every widget: which widgets, which parts of them, the texts status
// panels had when they painted, and the timer events they received. Each query first lets
// the application handle what it has pending, so the paints it scheduled are in.
class PaintLog : public QObject {
public:
    PaintLog();
    ~PaintLog() override;

    // The widgets painted, in order, by object name (by class name for an unnamed one).
    QStringList painted() const;
    // The parts of a widget painted.
    QRegion region(const QString &widget) const;
    // The texts a status panel had each time it painted.
    QStringList panelTexts(const char *panel = "Panel0") const;
    // The timer events a widget received: for a status panel, the frames that went by.
    int timerEvents(const char *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList painted_;
    QHash<QString, QRegion> regions_;
    QHash<QString, QStringList> panelTexts_;
    QHash<QString, int> timerEvents_;
};
