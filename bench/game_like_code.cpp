#include "bench/game_like_code.h"

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype BankSize = 0x4000;

// What follows an opcode.
enum class Operand {
    None,
    Byte,      // an immediate value
    Offset,    // a relative jump's distance
    Address,   // a 16-bit address, low byte first
    HighPage,  // LDH's place in $FF00-$FFFF
    Prefixed,  // the CB-prefixed instruction's second byte
};

struct Opcode {
    quint8 byte;
    Operand operand;
    int weight;  // how often, against the others
};

// Estimates of each instruction's share of a game's code, in parts of 1286: calls,
// loads of A and of the register pairs, relative jumps and returns lead, as in any SM83 game;
// the other opcodes, each rare, are left out. $11 (LD DE) makes 1.3 % of the bytes.
constexpr Opcode Opcodes[] = {
    {0xCD, Operand::Address, 70},  {0x3E, Operand::Byte, 60},     {0x21, Operand::Address, 45},
    {0xC9, Operand::None, 35},     {0xEA, Operand::Address, 35},  {0xFA, Operand::Address, 35},
    {0x20, Operand::Offset, 30},   {0x28, Operand::Offset, 30},   {0xFE, Operand::Byte, 30},
    {0xCB, Operand::Prefixed, 30}, {0x11, Operand::Address, 25},  {0x18, Operand::Offset, 25},
    {0x2A, Operand::None, 25},     {0xE0, Operand::HighPage, 25}, {0xF0, Operand::HighPage, 25},
    {0x7E, Operand::None, 20},     {0x77, Operand::None, 20},     {0xA7, Operand::None, 20},
    {0xAF, Operand::None, 20},     {0x23, Operand::None, 20},     {0x01, Operand::Address, 18},
    {0xC3, Operand::Address, 15},  {0x22, Operand::None, 15},     {0xCF, Operand::None, 12},
    {0xE6, Operand::Byte, 12},     {0x4F, Operand::None, 12},     {0x1A, Operand::None, 10},
    {0x38, Operand::Offset, 10},   {0x30, Operand::Offset, 10},   {0x13, Operand::None, 10},
    {0x3C, Operand::None, 10},     {0x3D, Operand::None, 10},     {0x47, Operand::None, 10},
    {0x5F, Operand::None, 10},     {0x6F, Operand::None, 10},     {0x78, Operand::None, 10},
    {0x79, Operand::None, 10},     {0x06, Operand::Byte, 10},     {0x0E, Operand::Byte, 10},
    {0x19, Operand::None, 10},     {0xC5, Operand::None, 10},     {0xD5, Operand::None, 10},
    {0xE5, Operand::None, 10},     {0xF5, Operand::None, 10},     {0xC1, Operand::None, 10},
    {0xD1, Operand::None, 10},     {0xE1, Operand::None, 10},     {0xF1, Operand::None, 10},
    {0x12, Operand::None, 8},      {0xC8, Operand::None, 8},      {0xC0, Operand::None, 8},
    {0x0D, Operand::None, 8},      {0x05, Operand::None, 8},      {0x7B, Operand::None, 8},
    {0x1E, Operand::Byte, 8},      {0x09, Operand::None, 6},      {0x29, Operand::None, 6},
    {0x36, Operand::Byte, 6},      {0x57, Operand::None, 6},      {0x67, Operand::None, 6},
    {0x7C, Operand::None, 6},      {0x7D, Operand::None, 6},      {0xC6, Operand::Byte, 6},
    {0xC2, Operand::Address, 5},   {0xCA, Operand::Address, 5},   {0x03, Operand::None, 5},
    {0x0B, Operand::None, 5},      {0x0C, Operand::None, 5},      {0x7A, Operand::None, 5},
    {0x16, Operand::Byte, 5},      {0xF6, Operand::Byte, 5},      {0xDF, Operand::None, 5},
    {0xD8, Operand::None, 4},      {0xD0, Operand::None, 4},      {0x2B, Operand::None, 4},
    {0x04, Operand::None, 4},      {0x34, Operand::None, 4},      {0x62, Operand::None, 4},
    {0x6B, Operand::None, 4},      {0x54, Operand::None, 4},      {0x5D, Operand::None, 4},
    {0x46, Operand::None, 4},      {0x4E, Operand::None, 4},      {0x56, Operand::None, 4},
    {0x5E, Operand::None, 4},      {0x26, Operand::Byte, 4},      {0x2E, Operand::Byte, 4},
    {0xB8, Operand::None, 4},      {0xBE, Operand::None, 4},      {0x87, Operand::None, 4},
    {0xD6, Operand::Byte, 4},      {0x32, Operand::None, 4},      {0xC4, Operand::Address, 4},
    {0xCC, Operand::Address, 4},   {0x00, Operand::None, 4},      {0x1B, Operand::None, 3},
    {0x1D, Operand::None, 3},      {0x1C, Operand::None, 3},      {0x35, Operand::None, 3},
    {0x70, Operand::None, 3},      {0x71, Operand::None, 3},      {0x72, Operand::None, 3},
    {0x73, Operand::None, 3},      {0xB9, Operand::None, 3},      {0x86, Operand::None, 3},
    {0xB0, Operand::None, 3},      {0xB1, Operand::None, 3},      {0xB7, Operand::None, 3},
    {0xEE, Operand::Byte, 3},      {0x07, Operand::None, 3},      {0xE9, Operand::None, 3},
    {0x3A, Operand::None, 3},      {0xD2, Operand::Address, 3},   {0xDA, Operand::Address, 3},
    {0xD7, Operand::None, 3},      {0x66, Operand::None, 2},      {0x6E, Operand::None, 2},
    {0x14, Operand::None, 2},      {0x15, Operand::None, 2},      {0x80, Operand::None, 2},
    {0x81, Operand::None, 2},      {0x83, Operand::None, 2},      {0x85, Operand::None, 2},
    {0x90, Operand::None, 2},      {0xA0, Operand::None, 2},      {0xA9, Operand::None, 2},
    {0x1F, Operand::None, 2},      {0x17, Operand::None, 2},      {0x0F, Operand::None, 2},
    {0x2F, Operand::None, 2},      {0x37, Operand::None, 2},      {0xE2, Operand::None, 2},
    {0xF2, Operand::None, 2},      {0x0A, Operand::None, 2},      {0xDC, Operand::Address, 2},
    {0xD4, Operand::Address, 2},   {0xF7, Operand::None, 2},      {0x3F, Operand::None, 1},
    {0xF3, Operand::None, 1},      {0xFB, Operand::None, 1},      {0x76, Operand::None, 1},
    {0x02, Operand::None, 1},      {0x31, Operand::Address, 1},   {0xF9, Operand::None, 1},
    {0xD9, Operand::None, 1},      {0x27, Operand::None, 1},      {0xC7, Operand::None, 1},
    {0xE7, Operand::None, 1},      {0xFF, Operand::None, 1},
};

constexpr int TotalWeight = [] {
    int total = 0;
    for (const Opcode &opcode : Opcodes)
        total += opcode.weight;
    return total;
}();

// A generator whose numbers are the same on every system, for a seed.
class Numbers {
public:
    explicit Numbers(quint32 seed) : state_(seed) {}
    quint32 below(quint32 bound) { return quint32(next() % bound); }
    int percent() { return int(below(100)); }

private:
    quint64 next()
    {
        state_ += 0x9E3779B97F4A7C15;
        quint64 mixed = state_;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }
    quint64 state_;
};

const Opcode &DrawOpcode(Numbers &numbers)
{
    int left = int(numbers.below(TotalWeight));
    for (const Opcode &opcode : Opcodes) {
        if (left < opcode.weight)
            return opcode;
        left -= opcode.weight;
    }
    return Opcodes[0];
}

// Immediate values are mostly small counts, indices and zeros.
quint8 DrawValue(Numbers &numbers)
{
    const int roll = numbers.percent();
    if (roll < 15)
        return 0;
    if (roll < 45)
        return quint8(1 + numbers.below(15));
    return quint8(numbers.below(256));
}

// Code calls and reads its own bank and the home bank, and works on work memory and video
// memory: the address's high byte.
quint8 DrawAddressPage(Numbers &numbers)
{
    const int roll = numbers.percent();
    if (roll < 50)
        return quint8(0x40 + numbers.below(0x40));
    if (roll < 65)
        return quint8(numbers.below(0x40));
    if (roll < 95)
        return quint8(0xC0 + numbers.below(0x20));
    return quint8(0x80 + numbers.below(0x20));
}

// BIT, RES and SET lead the prefixed instructions; the rest rotate, shift and swap.
quint8 DrawPrefixed(Numbers &numbers)
{
    const int roll = numbers.percent();
    if (roll < 40)
        return quint8(0x40 + numbers.below(0x40));
    if (roll < 55)
        return quint8(0x80 + numbers.below(0x40));
    if (roll < 70)
        return quint8(0xC0 + numbers.below(0x40));
    return quint8(numbers.below(0x40));
}

void PutInstruction(Numbers &numbers, QByteArray &code)
{
    const Opcode &opcode = DrawOpcode(numbers);
    code.append(char(opcode.byte));
    switch (opcode.operand) {
    case Operand::None:
        break;
    case Operand::Byte:
        code.append(char(DrawValue(numbers)));
        break;
    case Operand::Offset:
        code.append(char(qint8(int(numbers.below(64)) - 32)));
        break;
    case Operand::Address:
        code.append(char(numbers.below(256)));
        code.append(char(DrawAddressPage(numbers)));
        break;
    case Operand::HighPage:
        code.append(char(numbers.percent() < 70 ? 0x80 + numbers.below(0x7F) : numbers.below(0x50)));
        break;
    case Operand::Prefixed:
        code.append(char(DrawPrefixed(numbers)));
        break;
    }
}

}  // namespace

QByteArray GameLikeCode(qsizetype size, quint32 seed)
{
    Numbers numbers(seed);
    QByteArray code;
    code.reserve(size + 2);
    while (code.size() < size)
        PutInstruction(numbers, code);
    code.truncate(size);
    return code;
}

void FillUnusedBanksWithCode(QByteArray &image, quint32 seed)
{
    const QByteArray code = GameLikeCode(image.size(), seed);
    for (qsizetype bank = 0; bank + BankSize <= image.size(); bank += BankSize) {
        const auto first = image.cbegin() + bank;
        if (std::all_of(first, first + BankSize, [](char byte) { return byte == 0; }))
            image.replace(bank, BankSize, code.constData() + bank, BankSize);
    }
}
