#include "cli/command_line.h"
#include "cli/commands.h"
#include "editor/patch_file.h"
#include "rom/layout.h"
#include "wording/file_errors.h"

namespace cli {

namespace {

// Writes the patch that turns the original into the image.
int WritePatch(const QString &originalPath, const QString &imagePath, const QString &patchPath)
{
    QByteArray files[2];
    for (int file = 0; file < 2; ++file) {
        auto read = zol::ReadWholeFile(file == 0 ? originalPath : imagePath, zol::MaxRomSize);
        if (const auto *error = std::get_if<zol::FileError>(&read))
            return Refuse(FileErrorText(*error));
        files[file] = std::get<QByteArray>(std::move(read));
    }
    if (const auto error = zol::ExportPatch(patchPath, files[0], originalPath, files[1], imagePath))
        return Refuse(FileErrorText(*error));
    Out() << Cli::tr("Patch « %1 » écrit : il change « %2 » en « %3 ».\n").arg(patchPath, originalPath, imagePath);
    return Success;
}

// Writes the image the patch makes of the original.
int ApplyPatch(const QString &originalPath, const QString &patchPath, const QString &imagePath)
{
    if (const auto error = zol::CheckOriginalKept(imagePath, originalPath))
        return Refuse(FileErrorText(*error));
    const auto applied = zol::ApplyPatchFile(originalPath, patchPath);
    if (const auto *error = std::get_if<zol::FileError>(&applied))
        return Refuse(FileErrorText(*error));
    if (const auto error = zol::WriteFileAtomically(imagePath, std::get<QByteArray>(applied)))
        return Refuse(FileErrorText(*error));
    Out() << Cli::tr("Image « %1 » écrite : le patch « %2 » appliqué à « %3 ».\n").arg(imagePath, patchPath, originalPath);
    return Success;
}

}  // namespace

int Patch(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("patch"),
                     Cli::tr("Écrit un patch BPS, le format que lisent les patcheurs, qui change l'image d'origine "
                             "en l'image modifiée : c'est lui qu'on partage, pas l'image. Avec --apply, applique "
                             "un tel patch à l'image d'origine et écrit l'image qu'il donne ; un patch fait pour "
                             "une autre image d'origine (taille ou CRC-32), ou abîmé, est refusé. Le fichier "
                             "écrit n'est remplacé qu'une fois entièrement écrit."));
    line.addArgument(QStringLiteral("ORIGINAL"), Cli::tr("l'image d'origine"));
    line.addArgument(Cli::tr("FICHIER"), Cli::tr("l'image modifiée ; avec --apply, le patch (.bps)"));
    line.addArgument(Cli::tr("SORTIE"), Cli::tr("le patch à écrire (.bps) ; avec --apply, l'image à écrire"));
    const QCommandLineOption apply(QStringLiteral("apply"), Cli::tr("Applique le patch au lieu de l'écrire."));
    line.addOption(apply);
    if (const auto end = line.parse(arguments))
        return *end;
    for (int image : {0, 1})
        if (RefuseFolder(line.argument(image), QStringLiteral("patch")))
            return Refused;
    if (line.isSet(apply))
        return ApplyPatch(line.argument(0), line.argument(1), line.argument(2));
    return WritePatch(line.argument(0), line.argument(1), line.argument(2));
}

}  // namespace cli
