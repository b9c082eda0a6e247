/*
 * Tests a mode's type bits kind by kind and picks a fixed Russian phrase; the phrases are
 * literals, so the returned views stay valid.
 */
#include "FileKind.h"

#include <sys/stat.h>

namespace bottles {

std::optional<std::string_view> NotRegularFileKind(mode_t mode) {
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return "папка, а не файл";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "устройство, а не файл";
    }
    if (S_ISFIFO(mode)) {
        return "канал (FIFO), а не файл";
    }
    if (S_ISSOCK(mode)) {
        return "сокет, а не файл";
    }
    return "не обычный файл";
}

} // namespace bottles
