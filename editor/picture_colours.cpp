#include "editor/picture_colours.h"

#include "editor/graphics_edits.h"

namespace zol {

namespace {

PictureProblem WrongSize(const QImage &picture, int cellPixels)
{
    return {cellPixels == GamePixelsPerCell ? PictureProblemKind::WrongSize : PictureProblemKind::WrongSizeForTileset,
            {picture.width(), picture.height()}};
}

}  // namespace

std::variant<PictureColours, PictureProblem> ReadPictureColours(const QImage &picture, int cellPixels)
{
    const int factor = cellPixels == GamePixelsPerCell ? picture.width() / GameMapWidth : 1;
    const int width = MapColumns * cellPixels, height = MapRows * cellPixels;
    if (factor < 1 || picture.width() != width * factor || picture.height() != height * factor)
        return WrongSize(picture, cellPixels);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    PictureColours read;
    read.cellPixels = cellPixels;
    read.colours.resize(size_t(width) * size_t(height));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        const int squareTop = y / factor * factor;
        quint16 *row = read.colours.data() + size_t(y / factor) * size_t(width);
        for (int x = 0; x < rgb.width(); ++x) {
            const quint16 colour = StoredColour(line[x]);
            if (y == squareTop && x % factor == 0) {
                row[x / factor] = colour;
            } else if (colour != row[x / factor]) {
                const int squareLeft = x / factor * factor;
                return PictureProblem{PictureProblemKind::SquareOfTwoColours, {x, y, squareLeft, squareTop, factor}};
            }
        }
    }
    return read;
}

}  // namespace zol
