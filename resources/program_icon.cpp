#include "resources/program_icon.h"

#include <QPixmap>
#include <array>

namespace zol {

namespace {

// The About box's banner colours, one per letter.
constexpr std::array<QRgb, 3> BannerColours = {qRgb(255, 198, 0), qRgb(192, 192, 192), qRgb(120, 64, 248)};
constexpr QRgb Ink = qRgb(0, 0, 0);
// The town map's own earth colours, behind the banner.
constexpr QRgb Land = qRgb(0, 255, 0);
constexpr QRgb Sea = qRgb(0, 0, 255);
constexpr QRgb Path = qRgb(230, 255, 165);

// The picture is laid out on a grid of 16 x 16 units: one pixel each at 16, three at 48.
constexpr int GridUnits = 16;
constexpr int RoadColumn = 7;
constexpr int RoadUnits = 2;
constexpr int RouteRow = 13;
constexpr std::array<int, 5> RouteDotColumns = {1, 4, 7, 10, 13};

constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
// "Z", "O" and "L", '#' for ink.
constexpr std::array<std::array<const char *, GlyphHeight>, 3> Glyphs = {{
    {"###", "..#", ".#.", "#..", "###"},
    {"###", "#.#", "#.#", "#.#", "###"},
    {"#..", "#..", "#..", "#..", "###"},
}};

void Fill(QImage &image, const QRect &area, QRgb colour)
{
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            image.setPixel(x, y, colour);
}

// Land with a road above, sea with a dotted sea route below.
void DrawMap(QImage &image, int unit)
{
    const int size = image.width();
    Fill(image, QRect(0, 0, size, size / 2), Land);
    Fill(image, QRect(0, size / 2, size, size - size / 2), Sea);
    Fill(image, QRect(RoadColumn * unit, 0, RoadUnits * unit, size / 2), Path);
    for (const int column : RouteDotColumns)
        Fill(image, QRect(column * unit, RouteRow * unit, unit, unit), Path);
}

void DrawGlyph(QImage &image, int letter, QPoint origin, int scale)
{
    for (int row = 0; row < GlyphHeight; ++row)
        for (int column = 0; column < GlyphWidth; ++column)
            if (Glyphs[letter][row][column] == '#')
                Fill(image, QRect(origin + QPoint(column, row) * scale, QSize(scale, scale)), Ink);
}

// Three squares side by side across the middle, each holding its letter, with an ink line
// above and below. At 16 pixels the squares grow taller than wide, to keep a margin round the letters.
void DrawBanner(QImage &image)
{
    const int width = image.width() / 3;
    const int scale = std::max(1, width / 8);
    const int height = std::max(width, (GlyphHeight + 2) * scale);
    const int top = (image.height() - height) / 2;
    Fill(image, QRect(0, top - 1, image.width(), height + 2), Ink);
    for (int letter = 0; letter < 3; ++letter) {
        // The last square takes what a third leaves over, so the banner spans the whole icon.
        const int right = letter == 2 ? image.width() : (letter + 1) * width;
        const QRect square(letter * width, top, right - letter * width, height);
        Fill(image, square, BannerColours[letter]);
        const QPoint glyphOrigin(square.left() + (square.width() - GlyphWidth * scale) / 2,
                                 top + (height - GlyphHeight * scale) / 2);
        DrawGlyph(image, letter, glyphOrigin, scale);
    }
}

void CutCorners(QImage &image, int unit)
{
    const int last = image.width() - 1;
    for (int dy = 0; dy < unit; ++dy)
        for (int dx = 0; dx + dy < unit; ++dx)
            for (const QPoint corner : {QPoint(dx, dy), QPoint(last - dx, dy), QPoint(dx, last - dy), QPoint(last - dx, last - dy)})
                image.setPixel(corner, qRgba(0, 0, 0, 0));
}

}  // namespace

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    const int unit = size / GridUnits;
    DrawMap(image, unit);
    DrawBanner(image);
    CutCorners(image, unit);
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {SmallIconSize, LargeIconSize})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

}  // namespace zol
