/*
 * Gives each decompression error its own clause, in lower case and without a full stop, so that a
 * longer sentence can take it in after a colon.
 */
#include "wording/lz_errors.h"

#include <QCoreApplication>

namespace {
// The context of the words telling why compressed data cannot be read.
class LzText {
    Q_DECLARE_TR_FUNCTIONS(LzText)
};
}  // namespace

namespace zol {

QString LzErrorText(LzError error)
{
    switch (error) {
    case LzError::InputEnded:
        return LzText::tr("les données compressées s'arrêtent avant leur fin");
    case LzError::LongInLong:
        return LzText::tr("les données compressées contiennent une commande inconnue");
    case LzError::SourceBeforeStart:
        return LzText::tr("les données compressées copient d'avant leur début");
    case LzError::SourceNotWritten:
        return LzText::tr("les données compressées copient des octets pas encore écrits");
    case LzError::OutputTooLong:
        // The limit comes from the decoder's constant, so the message follows if that changes.
        return LzText::tr("les données décompressées dépassent %1 octets").arg(LzMaxOutput);
    }
    // Reached only by a value outside the enumeration, which gives an empty string.
    return {};
}

}  // namespace zol
