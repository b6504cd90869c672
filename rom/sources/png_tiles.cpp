#include "rom/sources/png_tiles.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <utility>

namespace zol {

namespace {

constexpr int GreyLevels = 4;
// An 8-bit grey's step from one level to the next.
constexpr int EightBitStep = 255 / (GreyLevels - 1);

// A PNG's pixels as stored, row after row, unpacked by nothing.
struct RawPicture {
    PngShape shape;
    int interlace = PNG_INTERLACE_NONE;
    size_t rowBytes = 0;
    std::vector<png_byte> pixels;
};

// What libpng reads from and why it stopped; libpng jumps back to the caller's setjmp.
struct ReadState {
    const QByteArray *bytes = nullptr;
    qsizetype at = 0;
    char message[256] = {};
};

void Fail(png_structp png, png_const_charp message)
{
    auto *state = static_cast<ReadState *>(png_get_error_ptr(png));
    std::strncpy(state->message, message, sizeof state->message - 1);
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, size_t length)
{
    auto *state = static_cast<ReadState *>(png_get_io_ptr(png));
    if (state->bytes->size() - state->at < qsizetype(length))
        png_error(png, "the file ends inside the picture");
    std::memcpy(out, state->bytes->constData() + state->at, length);
    state->at += qsizetype(length);
}

bool IsSheetShape(const PngShape &shape)
{
    return shape.width == SheetTilesAcross * TilePixelsAcross &&
           std::any_of(std::begin(SheetTileCounts), std::end(SheetTileCounts), [&](int count) {
               return shape.height == count / SheetTilesAcross * TilePixelsAcross;
           });
}

// The bytes one pixel of the colour type takes at 8 bits; 0 for a type the sheets never use.
int ChannelsOf(int colourType, int bitDepth)
{
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth == 2)
        return 0;
    if (bitDepth != 8)
        return -1;
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return -1;
    }
}

// Decodes the picture, refusing any but a sheet's shape before its pixels are read.
bool Decode(const QByteArray &bytes, RawPicture &picture, ReadState &state)
{
    state.bytes = &bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::strcpy(state.message, "out of memory");
        return false;
    }
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &state, ReadBytes);
    png_set_user_limits(png, 1024, 1024);
    png_read_info(png, info);
    picture.shape = {int(png_get_image_width(png, info)), int(png_get_image_height(png, info)),
                     png_get_color_type(png, info), png_get_bit_depth(png, info)};
    picture.interlace = png_get_interlace_type(png, info);
    if (IsSheetShape(picture.shape) && ChannelsOf(picture.shape.colourType, picture.shape.bitDepth) >= 0) {
        if (picture.interlace != PNG_INTERLACE_NONE)
            png_set_interlace_handling(png);
        png_read_update_info(png, info);
        picture.rowBytes = png_get_rowbytes(png, info);
        picture.pixels.resize(picture.rowBytes * picture.shape.height);
        rows.resize(picture.shape.height);
        for (int y = 0; y < picture.shape.height; ++y)
            rows[y] = picture.pixels.data() + y * picture.rowBytes;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// What the encoder writes to.
struct WriteState {
    std::vector<png_byte> out;
    char message[256] = {};
};

void WriteBytes(png_structp png, png_bytep data, size_t length)
{
    auto *state = static_cast<WriteState *>(png_get_io_ptr(png));
    state->out.insert(state->out.end(), data, data + length);
}

void FailWrite(png_structp png, png_const_charp message)
{
    auto *state = static_cast<WriteState *>(png_get_error_ptr(png));
    std::strncpy(state->message, message, sizeof state->message - 1);
    png_longjmp(png, 1);
}

void Flush(png_structp) {}

bool Encode(RawPicture &picture, WriteState &state)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, FailWrite, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(picture.shape.height);
    for (int y = 0; y < picture.shape.height; ++y)
        rows[y] = picture.pixels.data() + y * picture.rowBytes;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &state, WriteBytes, Flush);
    png_set_IHDR(png, info, picture.shape.width, picture.shape.height, picture.shape.bitDepth,
                 picture.shape.colourType, picture.interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (picture.interlace != PNG_INTERLACE_NONE)
        png_set_interlace_handling(png);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The grey level of a pixel, 0 (black) to 3 (white); nothing for a colour or a grey between.
std::optional<int> LevelAt(const RawPicture &picture, int x, int y)
{
    const png_byte *row = picture.pixels.data() + y * picture.rowBytes;
    const int channels = ChannelsOf(picture.shape.colourType, picture.shape.bitDepth);
    if (channels == 0)
        return (row[x / 4] >> (6 - 2 * (x % 4))) & 3;
    const png_byte *pixel = row + x * channels;
    const int grey = pixel[0];
    if (channels >= 3 && (pixel[1] != grey || pixel[2] != grey))
        return std::nullopt;
    if (grey % EightBitStep != 0)
        return std::nullopt;
    return grey / EightBitStep;
}

void SetLevel(RawPicture &picture, int x, int y, int level)
{
    png_byte *row = picture.pixels.data() + y * picture.rowBytes;
    const int channels = ChannelsOf(picture.shape.colourType, picture.shape.bitDepth);
    if (channels == 0) {
        const int shift = 6 - 2 * (x % 4);
        row[x / 4] = png_byte((row[x / 4] & ~(3 << shift)) | (level << shift));
        return;
    }
    png_byte *pixel = row + x * channels;
    for (int channel = 0; channel < std::min(channels, 3); ++channel)
        if (channel == 0 || channels >= 3)
            pixel[channel] = png_byte(level * EightBitStep);
}

// The pixel of the sheet a tile's shade stands for.
struct SheetPixel {
    int x, y;
};
SheetPixel PixelOf(int tile, int shade)
{
    return {tile % SheetTilesAcross * TilePixelsAcross + shade % TilePixelsAcross,
            tile / SheetTilesAcross * TilePixelsAcross + shade / TilePixelsAcross};
}

// A PNG's chunks: each one's bytes, its length, type and CRC included.
std::optional<QList<QByteArrayView>> ChunksOf(QByteArrayView png)
{
    constexpr qsizetype SignatureBytes = 8, FramingBytes = 12;
    QList<QByteArrayView> chunks;
    for (qsizetype at = SignatureBytes; at < png.size();) {
        if (png.size() - at < FramingBytes)
            return std::nullopt;
        const auto *length = reinterpret_cast<const quint8 *>(png.data() + at);
        const quint64 dataBytes = quint64(length[0]) << 24 | length[1] << 16 | length[2] << 8 | length[3];
        if (dataBytes > quint64(png.size() - at - FramingBytes))
            return std::nullopt;
        chunks.append(png.sliced(at, qsizetype(dataBytes) + FramingBytes));
        at += qsizetype(dataBytes) + FramingBytes;
    }
    return chunks;
}

bool IsPixelData(QByteArrayView chunk)
{
    return chunk.sliced(4, 4) == "IDAT";
}

// The original file with its pixel data replaced by the new file's, so that every other chunk
// (text, gamma, physical size) stays as it was, in its place.
QByteArray WithPixelDataOf(const QByteArray &original, const QByteArray &encoded)
{
    const auto old = ChunksOf(original), now = ChunksOf(encoded);
    if (!old || !now)
        return encoded;
    QByteArray pixels;
    for (const QByteArrayView chunk : *now)
        if (IsPixelData(chunk))
            pixels += chunk;
    QByteArray spliced = original.first(8);
    bool placed = false;
    for (const QByteArrayView chunk : *old) {
        if (!IsPixelData(chunk))
            spliced += chunk;
        else if (!std::exchange(placed, true))
            spliced += pixels;
    }
    return spliced;
}

std::variant<RawPicture, SourcesProblem> DecodeSheet(const QByteArray &png, const QString &file)
{
    RawPicture picture;
    ReadState state;
    if (!Decode(png, picture, state))
        return SourcesProblem{SourcesProblemKind::PngUnreadable, file, 0, {}, QString::fromLatin1(state.message)};
    const PngShape &shape = picture.shape;
    if (picture.pixels.empty())
        return SourcesProblem{SourcesProblemKind::PngShape, file, 0, {shape.width, shape.height, shape.colourType, shape.bitDepth}};
    return picture;
}

}  // namespace

std::variant<TileSheet, SourcesProblem> ReadTileSheet(const QByteArray &png, const QString &file)
{
    auto decoded = DecodeSheet(png, file);
    if (auto *problem = std::get_if<SourcesProblem>(&decoded))
        return *problem;
    const RawPicture &picture = std::get<RawPicture>(decoded);
    TileSheet sheet{std::vector<TileShades>(picture.shape.width * picture.shape.height / TileShades().size()), picture.shape};
    for (size_t tile = 0; tile < sheet.tiles.size(); ++tile) {
        for (size_t shade = 0; shade < TileShades().size(); ++shade) {
            const SheetPixel pixel = PixelOf(int(tile), int(shade));
            const auto level = LevelAt(picture, pixel.x, pixel.y);
            if (!level)
                return SourcesProblem{SourcesProblemKind::PngPixelNotGrey, file, 0, {pixel.x, pixel.y}};
            sheet.tiles[tile][shade] = quint8(GreyLevels - 1 - *level);
        }
    }
    return sheet;
}

std::variant<QByteArray, SourcesProblem> WriteTileSheet(const QByteArray &png, const QString &file,
                                                        const std::vector<TileShades> &tiles)
{
    auto decoded = DecodeSheet(png, file);
    if (auto *problem = std::get_if<SourcesProblem>(&decoded))
        return *problem;
    RawPicture &picture = std::get<RawPicture>(decoded);
    const size_t count = std::min(tiles.size(), size_t(picture.shape.width * picture.shape.height / 64));
    for (size_t tile = 0; tile < count; ++tile) {
        for (size_t shade = 0; shade < TileShades().size(); ++shade) {
            const SheetPixel pixel = PixelOf(int(tile), int(shade));
            const int level = GreyLevels - 1 - (tiles[tile][shade] & 3);
            if (LevelAt(picture, pixel.x, pixel.y) != level)
                SetLevel(picture, pixel.x, pixel.y, level);
        }
    }
    WriteState state;
    if (!Encode(picture, state))
        return SourcesProblem{SourcesProblemKind::PngUnreadable, file, 0, {}, QString::fromLatin1(state.message)};
    return WithPixelDataOf(png, QByteArray(reinterpret_cast<const char *>(state.out.data()), qsizetype(state.out.size())));
}

QByteArray EncodeTileSheet(const std::vector<TileShades> &tiles)
{
    RawPicture picture;
    picture.shape = {SheetTilesAcross * TilePixelsAcross,
                     int(tiles.size() + SheetTilesAcross - 1) / SheetTilesAcross * TilePixelsAcross, PNG_COLOR_TYPE_GRAY, 2};
    picture.rowBytes = size_t(picture.shape.width) / 4;
    picture.pixels.assign(picture.rowBytes * picture.shape.height, 0xFF);
    for (size_t tile = 0; tile < tiles.size(); ++tile)
        for (size_t shade = 0; shade < TileShades().size(); ++shade) {
            const SheetPixel pixel = PixelOf(int(tile), int(shade));
            SetLevel(picture, pixel.x, pixel.y, GreyLevels - 1 - (tiles[tile][shade] & 3));
        }
    WriteState state;
    Encode(picture, state);
    return QByteArray(reinterpret_cast<const char *>(state.out.data()), qsizetype(state.out.size()));
}

}  // namespace zol
