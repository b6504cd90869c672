/*
 * Decodes one compressed stream into bytes. DecompressLz makes a new LzDecoder for the call; its
 * run loop takes a head byte and passes it to nibbles or command, and command works out a length
 * before perform or copy writes. These steps share the read position `at_` and append to
 * `output_`, which is also what copies read from. The first error ends the run, and the bytes
 * decoded so far are not returned.
 */
#include "rom/lz.h"

#include <optional>

namespace zol {

namespace {

class LzDecoder {
public:
    LzDecoder(std::span<const quint8> input, LzFlavour flavour) : input_(input), flavour_(flavour) {}

    std::variant<LzDecoded, LzError> run()
    {
        for (;;) {
            if (at_ >= input_.size())
                return LzError::InputEnded;
            const quint8 head = input_[at_++];
            // Tested before the other heads, because $FF also has the long form's top bits and
            // lies above LzNibblesHigh. `at_` is already past it, so the consumed count includes
            // it.
            if (head == LzEnd)
                return LzDecoded{std::move(output_), qsizetype(at_)};
            const auto error = flavour_ == LzFlavour::Polished && head >= LzNibblesHigh ? nibbles(head) : command(head);
            if (error)
                return *error;
        }
    }

private:
    std::optional<LzError> command(quint8 head)
    {
        auto command = LzCommand(head >> 5);
        int field = head & LzShortField;
        if (command == LzCommand::Long) {
            command = LzCommand((head >> 2) & 7);
            if (command == LzCommand::Long)
                return LzError::LongInLong;
            if (at_ >= input_.size())
                return LzError::InputEnded;
            // The mask strips the command bits left in the head. For $E6 $2F, a long Repeat,
            // vanilla keeps 0x22F and writes 559 + 1 = 560 bytes; Polished keeps 0x02F and writes
            // 47 + 2 = 49.
            field = (head << 8 | input_[at_++]) & LzLongField(flavour_);
        }
        const int length = field + LzLeastLength(flavour_, command);
        // Checked before anything is written; an output of exactly LzMaxOutput bytes is accepted.
        if (output_.size() + length > size_t(LzMaxOutput))
            return LzError::OutputTooLong;
        return perform(command, length);
    }

    // The variant's packed 4-bit values: a count byte, then two values a byte, high nibble first.
    std::optional<LzError> nibbles(quint8 head)
    {
        if (at_ >= input_.size())
            return LzError::InputEnded;
        const int count = input_[at_++] + 1;
        // Rounds up: 5 values take 3 bytes, and the last low nibble is skipped over unread.
        const size_t packed = size_t(count + 1) / 2;
        // `at_` never passes the input's size, so this unsigned subtraction cannot wrap; perform
        // relies on the same rule.
        if (input_.size() - at_ < packed)
            return LzError::InputEnded;
        if (output_.size() + count > size_t(LzMaxOutput))
            return LzError::OutputTooLong;
        for (int i = 0; i < count; ++i) {
            const quint8 pair = input_[at_ + size_t(i / 2)];
            const quint8 value = i % 2 ? pair & 0x0F : pair >> 4;
            output_.push_back(head == LzNibblesHigh ? quint8(value << 4)
                              : head == LzNibblesLooked ? LzNibbleTable[value]
                                                        : value);
        }
        at_ += packed;
        return std::nullopt;
    }

    std::optional<LzError> perform(LzCommand command, int length)
    {
        switch (command) {
        case LzCommand::Literal:
            if (input_.size() - at_ < size_t(length))
                return LzError::InputEnded;
            output_.insert(output_.end(), input_.begin() + at_, input_.begin() + at_ + length);
            at_ += length;
            return std::nullopt;
        case LzCommand::Repeat:
        case LzCommand::Alternate: {
            const int bytes = command == LzCommand::Repeat ? 1 : 2;
            if (input_.size() - at_ < size_t(bytes))
                return LzError::InputEnded;
            // An odd Alternate ends on its first byte: length 3 with bytes a, b writes a, b, a.
            for (int i = 0; i < length; ++i)
                output_.push_back(input_[at_ + i % bytes]);
            at_ += bytes;
            return std::nullopt;
        }
        case LzCommand::Zeros:
            output_.insert(output_.end(), length, 0);
            return std::nullopt;
        default:
            return copy(command, length);
        }
    }

    // Copies byte by byte, so a forward copy may read what it has just written.
    std::optional<LzError> copy(LzCommand command, int length)
    {
        if (at_ >= input_.size())
            return LzError::InputEnded;
        const quint8 first = input_[at_++];
        qint64 source = 0;
        // $80 names the last byte written; with 10 bytes of output, $83 gives 10 - 3 - 1 =
        // position 6.
        if (first & LzRelativeSource) {
            source = qint64(output_.size()) - (first & 0x7F) - 1;
        } else {
            if (at_ >= input_.size())
                return LzError::InputEnded;
            source = first << 8 | input_[at_++];
        }
        if (source < 0)
            return LzError::SourceBeforeStart;
        // Checking the first position is enough for the forward copies: each byte read is followed
        // by one written, so source + i stays behind the end. This also refuses any copy while the
        // output is empty.
        if (source >= qint64(output_.size()))
            return LzError::SourceNotWritten;
        // A backwards copy reads down to source - (length - 1): from position 2, length 3 ends at
        // 0 and length 4 is refused.
        if (command == LzCommand::CopyBackwards && source - (length - 1) < 0)
            return LzError::SourceBeforeStart;
        for (int i = 0; i < length; ++i) {
            if (command == LzCommand::Copy)
                output_.push_back(output_[source + i]);
            else if (command == LzCommand::CopyBitsReversed)
                output_.push_back(ReversedBits(output_[source + i]));
            else
                output_.push_back(output_[source - i]);
        }
        return std::nullopt;
    }

    std::span<const quint8> input_;
    const LzFlavour flavour_;
    size_t at_ = 0;
    std::vector<quint8> output_;
};

}  // namespace

std::variant<LzDecoded, LzError> DecompressLz(std::span<const quint8> input, LzFlavour flavour)
{
    return LzDecoder(input, flavour).run();
}

quint8 ReversedBits(quint8 byte)
{
    quint8 reversed = 0;
    // Bit 0 goes to bit 7, bit 1 to bit 6 and so on: 0x06 becomes 0x60.
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1 << bit))
            reversed |= quint8(0x80 >> bit);
    return reversed;
}

}  // namespace zol
