#pragma once
// The program's readers take paths, so each fuzz input is handed to them as a file: an
// in-memory file reached through /proc, rewritten for every input.

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

class FuzzInputFile {
public:
    FuzzInputFile();
    ~FuzzInputFile();
    FuzzInputFile(const FuzzInputFile &) = delete;
    FuzzInputFile &operator=(const FuzzInputFile &) = delete;

    // Makes the file hold exactly these bytes and returns its path.
    QString hold(const uint8_t *data, size_t size);

private:
    int fd_;
};

// A property every input must keep: one broken stops the program, naming the target and the
// property.
class FuzzRequire {
public:
    explicit constexpr FuzzRequire(const char *target) : target_(target) {}
    void operator()(bool holds, const char *what) const;

private:
    const char *target_;
};

// Qt's warnings about broken files would drown libFuzzer's own output.
void SilenceQtMessages();
