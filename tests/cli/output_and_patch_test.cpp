// --output on every command that edits the image, and the patch command both ways.
#include "tests/cli/cli_helpers.h"
#include "tests/fixtures.h"

#include "demo/demo_rom.h"
#include "rom/layout.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zol;

namespace {

QByteArray Landmarks(int entries)
{
    QByteArray text;
    for (int entry = 0; entry < entries; ++entry)
        text += "\tlandmark " + QByteArray::number(entry + 30) + ", " + QByteArray::number(entry + 24) + ", Place\n";
    return text;
}

// The command run in place on one image and with --output on another of the same bytes: the
// output holds what the image in place became, and the image read stays byte for byte.
TEST(CliOutput, EveryEditingCommandWritesItsResultToTheOutputAndLeavesTheImage)
{
    QTemporaryDir dir;
    const QString map = WriteFile(dir, QStringLiteral("johto.map"), QByteArray(MapBytes, char(7)));
    const QString landmarks = WriteFile(dir, QStringLiteral("landmarks.asm"), Landmarks(95));
    const QByteArray demo = MakeDemoRom(Version::Or);
    const QString sheet = dir.filePath(QStringLiteral("tiles.png"));
    ASSERT_EQ(RunCli({QStringLiteral("tiles"), WriteFile(dir, QStringLiteral("demo.gbc"), demo), sheet}).status, 0);
    const struct {
        const char *command;
        QStringList arguments;
        QByteArray image;
        bool changes;
    } cases[] = {
        {"import-map", {QStringLiteral("johto"), map}, MakeTestRom('G'), true},
        {"set-location", {QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("20")}, MakeTestRom('G'), true},
        {"rename-area", {QStringLiteral("3"), QStringLiteral("BOURG")}, demo, true},
        {"import-locations", {landmarks}, MakeTestRom('G'), true},
        {"set-colour", {QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("#FF8000")}, demo, true},
        {"import-tiles", {sheet}, demo, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        const QString inPlace = WriteFile(dir, QStringLiteral("in-place.gbc"), c.image);
        const QString input = WriteFile(dir, QStringLiteral("input.gbc"), c.image);
        const QString output = dir.filePath(QStringLiteral("output.gbc"));
        QFile::remove(output);
        const CliRun edited = RunCli(QStringList{QLatin1String(c.command), inPlace} + c.arguments);
        ASSERT_EQ(edited.status, 0) << edited.err;
        const CliRun copied =
            RunCli(QStringList{QLatin1String(c.command), input} + c.arguments + QStringList{QStringLiteral("--output"), output});
        ASSERT_EQ(copied.status, 0) << copied.err;
        EXPECT_EQ(ReadFile(output), ReadFile(inPlace));
        EXPECT_EQ(ReadFile(output) != c.image, c.changes);
        EXPECT_EQ(ReadFile(input), c.image);
    }
}

TEST(CliOutput, AnOutputOntoTheImageItselfIsRefused)
{
    QTemporaryDir dir;
    const QByteArray image = MakeTestRom('G');
    const QString input = WriteFile(dir, QStringLiteral("rom.gbc"), image);
    const QString link = dir.filePath(QStringLiteral("link.gbc"));
    ASSERT_TRUE(QFile::link(input, link));
    for (const QString &output : {input, link}) {
        const CliRun run = RunCli({QStringLiteral("set-location"), input, QStringLiteral("3"), QStringLiteral("10"),
                                   QStringLiteral("20"), QStringLiteral("--output"), output});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, QStringLiteral("Impossible d'enregistrer le fichier « %1 » : c'est le fichier de la Rom "
                                          "ouverte.\n")
                               .arg(output));
        EXPECT_EQ(ReadFile(input), image);
    }
}

class CliPatch : public ::testing::Test {
protected:
    CliPatch()
        : original(WriteFile(dir, QStringLiteral("original.gbc"), MakeTestRom('G'))),
          edited(WriteFile(dir, QStringLiteral("edited.gbc"), MakeTestRom('G'))), patch(dir.filePath(QStringLiteral("hack.bps")))
    {
        RunCli({QStringLiteral("set-location"), edited, QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("20")});
    }
    CliRun apply(const QString &from, const QString &to)
    {
        return RunCli({QStringLiteral("patch"), QStringLiteral("--apply"), from, patch, to});
    }

    QTemporaryDir dir;
    const QString original, edited, patch;
};

TEST_F(CliPatch, APatchWrittenAndAppliedGivesTheEditedImageExactly)
{
    const CliRun written = RunCli({QStringLiteral("patch"), original, edited, patch});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, QStringLiteral("Patch « %1 » écrit : il change « %2 » en « %3 ».\n").arg(patch, original, edited));
    EXPECT_LT(QFile(patch).size(), 100);
    const QString result = dir.filePath(QStringLiteral("result.gbc"));
    const CliRun applied = apply(original, result);
    ASSERT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(ReadFile(result), ReadFile(edited));
    EXPECT_EQ(ReadFile(original), MakeTestRom('G'));
}

TEST_F(CliPatch, AWrongOriginalADamagedPatchAndAnOutputOntoTheOriginalAreRefused)
{
    ASSERT_EQ(RunCli({QStringLiteral("patch"), original, edited, patch}).status, 0);
    const QString result = dir.filePath(QStringLiteral("result.gbc"));

    const CliRun other = apply(edited, result);
    EXPECT_EQ(other.status, 1);
    EXPECT_TRUE(other.err.startsWith(QStringLiteral("Impossible de lire le fichier « %1 » : ce n'est pas l'image "
                                                    "d'origine du patch « %2 », fait pour une image de 2097152 octets de "
                                                    "CRC-32 ")
                                         .arg(edited, patch)))
        << other.err;

    QByteArray damaged = ReadFile(patch);
    damaged[damaged.size() / 2] = char(~damaged[damaged.size() / 2]);
    WriteFile(dir, QStringLiteral("hack.bps"), damaged);
    const CliRun refused = apply(original, result);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, QStringLiteral("Impossible de lire le fichier « %1 » : le patch est abîmé : son contenu ne "
                                          "correspond pas à son CRC-32.\n")
                               .arg(patch));
    EXPECT_FALSE(QFile::exists(result));

    const CliRun ontoOriginal = apply(original, original);
    EXPECT_EQ(ontoOriginal.status, 1);
    EXPECT_TRUE(ontoOriginal.err.contains(QStringLiteral("c'est l'original du patch"))) << ontoOriginal.err;
    EXPECT_EQ(ReadFile(original), MakeTestRom('G'));
}

}  // namespace
