// Writes the benchmark document with 20 pictures (bench/picturertf.h) to the file named.
#include "picturertf.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Qt reads this variable when the application object is constructed, so it must be set first;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_rtf FILE\n");
        return 2;
    }
    const std::string rtf = bench::pictureRtf();
    QFile file(QString::fromLocal8Bit(argv[1]));
    // A short write counts as failure too, so exit code 0 means write() accepted every byte.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf.data(), qint64(rtf.size())) != qint64(rtf.size())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
