/*
 * Turns the tileset's text description into a picture of the whole sheet and, alongside it, a
 * record of each tile's palette and cell shades. One reader walks the lines with a single cursor,
 * so colours must come before the palettes that use them, and palettes before the blocks drawn
 * with them. A block's tile numbers and cells are all checked before it is painted. The first
 * problem ends the reading and is returned with its line. Both entry points run the same drawing,
 * so they accept and refuse the same sources.
 */
#include "resources/tileset_source.h"

#include "editor/tileset.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <optional>

namespace zol {

namespace {

// The Game Boy Color stores five bits a channel.
constexpr int GameBoyChannelMax = 31;
constexpr int PaletteSize = 4;
constexpr int TilePixels = CellsPerTileSide * CellPixels;
// A tile drawn from cells must fill its place on the sheet exactly; otherwise neighbours would
// overlap or leave gaps.
static_assert(TilePixels == TileSize);

using Failure = std::optional<TilesetSourceError>;

// A block of tiles drawn together: their places, then their cells.
struct Block {
    // Used for errors that concern the block as a whole and not one of its lines.
    int headerLine = 0;
    // The palette's position in the order of definition, counted from 0.
    int paletteNumber = 0;
    // The palette's four colour characters. A character's position here is the shade number stored
    // for a cell.
    QString palette;
    // Tile numbers row by row. Once read, it has at least one row and all rows are equally long.
    QList<QList<int>> layout;
};

// Stretches 0-31 to 0-255 with rounding, so 31 becomes a full 255 and 16 becomes 132 (131.6).
QRgb GameBoyColour(int red, int green, int blue)
{
    const auto channel = [](int value) { return qRound(value * 255.0 / GameBoyChannelMax); };
    return qRgb(channel(red), channel(green), channel(blue));
}

// Two upper-case hexadecimal digits, as the source writes them: 7 is "07" and 47 is "2F".
QString TileName(int tile)
{
    return QStringLiteral("%1").arg(tile, 2, 16, QLatin1Char('0')).toUpper();
}

// Serves one reading: the cursor is not set back, so each source needs a new reader.
class SourceReader {
public:
    explicit SourceReader(const QString &text) : lines_(text.split(QLatin1Char('\n')))
    {
        sheet_ = QImage(TilesetWidth, TilesetHeight, QImage::Format_RGB888);
        sheet_.fill(Qt::black);
        drawn_.fill(false);
    }

    // Runs the whole drawing for its side effect, since the tile records are filled while the
    // sheet is painted. The picture itself is dropped.
    std::variant<SourceTiles, TilesetSourceError> tiles()
    {
        const auto drawn = draw();
        if (const auto *error = std::get_if<TilesetSourceError>(&drawn))
            return *error;
        return tiles_;
    }

    std::variant<QImage, TilesetSourceError> draw()
    {
        while (next_ < lines_.size()) {
            // The cursor counts from 0 and messages from 1, so the number is taken before the
            // cursor moves on.
            const int lineNumber = next_ + 1;
            const QString line = lines_.at(next_++).trimmed();
            // Blank lines and notes are skipped only between statements. Inside a block's cells, a
            // blank line is an error of length.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Failure failure;
            if (fields.first() == QLatin1String("colour"))
                failure = readColour(fields, lineNumber);
            else if (fields.first() == QLatin1String("palette"))
                failure = readPalette(fields, lineNumber);
            else if (fields.first() == QLatin1String("tiles"))
                failure = readBlock(fields, lineNumber);
            else
                failure = TilesetSourceError{lineNumber, QStringLiteral("expected colour, palette or tiles")};
            if (failure)
                return *failure;
        }
        // Runs once all lines are read, as blocks may come in any order. The error has no line to
        // point at and carries 0.
        for (int tile = 0; tile < TileCount; ++tile)
            if (!drawn_[tile])
                return TilesetSourceError{0, QStringLiteral("tile %1 is not drawn").arg(TileName(tile))};
        return sheet_;
    }

private:
    // colour <character> <red> <green> <blue> <name...>, channels on the Game Boy's 0-31 scale.
    Failure readColour(const QStringList &fields, int lineNumber)
    {
        if (fields.size() < 5 || fields.at(1).size() != 1)
            return TilesetSourceError{lineNumber, QStringLiteral("expected colour <character> <red> <green> <blue> <name>")};
        const QChar key = fields.at(1).front();
        if (colours_.contains(key))
            return TilesetSourceError{lineNumber, QStringLiteral("colour '%1' is defined twice").arg(key)};
        std::array<int, 3> channels{};
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            // A failed conversion also yields 0, which is a valid channel, so the flag is needed
            // to tell them apart.
            channels[i] = fields.at(2 + i).toInt(&ok);
            if (!ok || channels[i] < 0 || channels[i] > GameBoyChannelMax)
                return TilesetSourceError{lineNumber, QStringLiteral("channel \"%1\" is not 0 to 31").arg(fields.at(2 + i))};
        }
        colours_.insert(key, GameBoyColour(channels[0], channels[1], channels[2]));
        return std::nullopt;
    }

    // palette <name> <four colour characters>
    Failure readPalette(const QStringList &fields, int lineNumber)
    {
        if (fields.size() != 3 || fields.at(2).size() != PaletteSize)
            return TilesetSourceError{lineNumber, QStringLiteral("expected palette <name> <four colour characters>")};
        if (palettes_.contains(fields.at(1)))
            return TilesetSourceError{lineNumber, QStringLiteral("palette %1 is defined twice").arg(fields.at(1))};
        for (const QChar key : fields.at(2))
            if (!colours_.contains(key))
                return TilesetSourceError{lineNumber, QStringLiteral("colour '%1' is not defined").arg(key)};
        // Both containers are filled together: the hash finds a palette by name, while the list
        // keeps the order, which a QHash does not.
        palettes_.insert(fields.at(1), fields.at(2));
        paletteOrder_.append(fields.at(1));
        return std::nullopt;
    }

    // tiles <palette> <description...>, then rows of tile numbers, then 8 cells a tile each way.
    Failure readBlock(const QStringList &fields, int lineNumber)
    {
        if (fields.size() < 2 || !palettes_.contains(fields.at(1)))
            return TilesetSourceError{lineNumber, QStringLiteral("expected tiles <palette> with a defined palette")};
        Block block{lineNumber, int(paletteOrder_.indexOf(fields.at(1))), palettes_.value(fields.at(1)), {}};
        if (auto failure = readLayout(block))
            return failure;
        // The first row exists because readLayout refuses an empty layout. With eight cells a
        // side, two rows of three tiles need 16 lines of 24 characters.
        const int width = block.layout.first().size() * CellsPerTileSide;
        const int height = block.layout.size() * CellsPerTileSide;
        QStringList art;
        for (int row = 0; row < height; ++row) {
            if (next_ >= lines_.size())
                return TilesetSourceError{next_, QStringLiteral("the file ends inside the block's cells")};
            const QString line = lines_.at(next_++).trimmed();
            // The cursor has already moved past this line, so its value equals the line's number
            // counted from 1.
            if (line.size() != width)
                return TilesetSourceError{next_, QStringLiteral("expected %1 cells, found %2").arg(width).arg(line.size())};
            for (const QChar key : line)
                if (!block.palette.contains(key))
                    return TilesetSourceError{next_, QStringLiteral("'%1' is not in the block's palette").arg(key)};
            art.append(line);
        }
        return placeTiles(block, art);
    }

    // Takes lines for as long as they look like tile numbers and leaves the first other line for
    // the cells. A valid row of cells cannot be mistaken for one: it has at least eight characters
    // and no spaces, while numbers are pairs set apart by spaces.
    Failure readLayout(Block &block)
    {
        static const QRegularExpression layoutLine(QStringLiteral("^[0-9A-F]{2}( +[0-9A-F]{2})*$"));
        while (next_ < lines_.size() && layoutLine.match(lines_.at(next_).trimmed()).hasMatch()) {
            QList<int> row;
            for (const QString &number : lines_.at(next_).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                row.append(number.toInt(nullptr, 16));
            ++next_;
            if (!block.layout.isEmpty() && row.size() != block.layout.first().size())
                return TilesetSourceError{next_, QStringLiteral("rows of tile numbers differ in length")};
            // Two digits can reach FF, and the number later indexes arrays of TileCount entries.
            for (const int tile : row)
                if (tile >= TileCount)
                    return TilesetSourceError{next_, QStringLiteral("tile %1 is beyond 2F").arg(TileName(tile))};
            block.layout.append(row);
        }
        if (block.layout.isEmpty())
            return TilesetSourceError{block.headerLine, QStringLiteral("the block names no tile numbers")};
        return std::nullopt;
    }

    // A tile placed twice in the source must be drawn the same both times.
    Failure placeTiles(const Block &block, const QStringList &art)
    {
        for (int row = 0; row < block.layout.size(); ++row) {
            for (int column = 0; column < block.layout.at(row).size(); ++column) {
                const int tile = block.layout.at(row).at(column);
                const QImage picture = tilePicture(art, row, column);
                const QPoint origin((tile % TilesetColumns) * TileSize, (tile / TilesetColumns) * TileSize);
                // The sheet is only compared once the tile is drawn, since an unused place is
                // plain black and would differ from almost any picture.
                if (drawn_[tile] && sheet_.copy(QRect(origin, picture.size())) != picture)
                    return TilesetSourceError{block.headerLine, QStringLiteral("tile %1 is drawn twice, differently").arg(TileName(tile))};
                paste(picture, origin);
                drawn_[tile] = true;
                // The check above compares colours alone, so for a tile placed twice the record
                // kept is that of the later placement.
                tiles_[tile] = sourceTile(block, art, row, column);
            }
        }
        return std::nullopt;
    }

    QImage tilePicture(const QStringList &art, int row, int column) const
    {
        QImage picture(TileSize, TileSize, QImage::Format_RGB888);
        for (int y = 0; y < TileSize; ++y) {
            const QString &cells = art.at(row * CellsPerTileSide + y / CellPixels);
            for (int x = 0; x < TileSize; ++x)
                picture.setPixel(x, y, colours_.value(cells.at(column * CellsPerTileSide + x / CellPixels)));
        }
        return picture;
    }

    static SourceTile sourceTile(const Block &block, const QStringList &art, int row, int column)
    {
        SourceTile tile{block.paletteNumber, {}};
        for (int y = 0; y < CellsPerTileSide; ++y)
            for (int x = 0; x < CellsPerTileSide; ++x) {
                const QChar key = art.at(row * CellsPerTileSide + y).at(column * CellsPerTileSide + x);
                // Always finds the character, because readBlock let through only those of the
                // block's palette. The result is 0 to 3.
                tile.cells[y * CellsPerTileSide + x] = quint8(block.palette.indexOf(key));
            }
        return tile;
    }

    void paste(const QImage &picture, QPoint origin)
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                sheet_.setPixel(origin + QPoint(x, y), picture.pixel(x, y));
    }

    QStringList lines_;
    // The index of the next unread line, which is also the number, counted from 1, of the line
    // read last.
    int next_ = 0;
    QHash<QChar, QRgb> colours_;
    QHash<QString, QString> palettes_;
    QStringList paletteOrder_;
    QImage sheet_;
    SourceTiles tiles_{};
    // Tells a tile painted black from one that was never painted.
    std::array<bool, TileCount> drawn_{};
};

}  // namespace

// On an error the partly painted sheet is discarded with the reader, so a picture is only returned
// when every tile is drawn.
std::variant<QImage, TilesetSourceError> DrawTilesetSource(const QString &text)
{
    return SourceReader(text).draw();
}

std::variant<SourceTiles, TilesetSourceError> ReadTilesetSource(const QString &text)
{
    return SourceReader(text).tiles();
}

}  // namespace zol
