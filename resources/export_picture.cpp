#include <QImage>
#include <cstdio>
#include <cstring>

#include "resources/pictures.h"

// Writes one of the compiled-in pictures as a PNG file: the build uses it for
// the icon a desktop shows in its menus.
int main(int argc, char* argv[])
{
    if (argc != 3 || (std::strcmp(argv[1], "icon") != 0 && std::strcmp(argv[1], "portrait") != 0)) {
        std::fprintf(stderr, "usage: %s icon|portrait <file.png>\n", argv[0]);
        return 2;
    }
    const QImage picture = std::strcmp(argv[1], "icon") == 0 ? vellisk::main_icon_image() : vellisk::portrait_image();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
