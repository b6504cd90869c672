#include "fuzz/fuzz_input.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

FuzzInputFile::FuzzInputFile() : fd_(memfd_create("zol-fuzz-input", MFD_CLOEXEC))
{
    if (fd_ < 0) {
        std::perror("memfd_create");
        std::abort();
    }
}

FuzzInputFile::~FuzzInputFile()
{
    close(fd_);
}

QString FuzzInputFile::hold(const uint8_t *data, size_t size)
{
    size_t written = 0;
    // Emptied first, or a shorter input would keep the tail of a longer one.
    if (ftruncate(fd_, 0) != 0)
        std::abort();
    while (written < size) {
        const ssize_t n = pwrite(fd_, data + written, size - written, off_t(written));
        if (n <= 0)
            std::abort();
        written += size_t(n);
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd_);
}

void FuzzRequire::operator()(bool holds, const char *what) const
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", target_, what);
    std::abort();
}

void SilenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}
