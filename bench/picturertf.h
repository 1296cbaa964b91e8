// An RTF document of about 5 MB holding 20 photographs (JPEG), between paragraphs of Vietnamese
// text in QEL-WINDOWS, for the benchmarks of opening documents with pictures.
#pragma once

#include "bench/benchdocuments.h"
#include "richtext/richdocument.h"
#include "richtext/rtfpicture.h"
#include "richtext/rtfwriter.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <string>

namespace bench {

// Photograph-like pixels (gradients and grain), 800 × 600, as a JPEG of about 100 kB; `seed` makes each one
// different, so that nothing is decoded once for all.
inline std::string photograph(quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(24));
            line[x] = qRgb((x / 4 + grain + int(seed) * 37) & 0xFF, (y / 3 + grain) & 0xFF, ((x + y) / 8 + grain) & 0xFF);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return jpeg.toStdString();
}

// The document: `pictures` photographs, each shown 6 inches wide, with text between them up to
// `size` bytes of RTF.
inline std::string pictureRtf(std::size_t size = 5 * 1024 * 1024, int pictures = 20)
{
    using namespace qel::rt;
    const CHARFORMAT format = makeCharFormat("QEL Helv", 240);
    std::vector<std::string> groups;
    std::size_t pictureBytes = 0;
    for (int i = 0; i < pictures; ++i) {
        RtfPicture picture;
        picture.format = RtfPicture::Format::Jpeg;
        picture.data = photograph(quint32(i + 1));
        picture.size = {800, 600};
        picture.goal = {800 * 15, 600 * 15};
        picture.scaleX = picture.scaleY = 72; // 6 inches wide
        groups.push_back(picture.group());
        pictureBytes += groups.back().size();
    }
    // Text paragraphs share what the pictures leave of `size`.
    const std::size_t sentences = (size > pictureBytes ? size - pictureBytes : 0) / 200 / std::size_t(pictures);
    RichDocument document;
    // Each picture opens its stretch of text, so that the first screen shows one.
    for (const std::string &group : groups) {
        document.paragraphs().back().appendObject(format, group);
        for (std::size_t i = 0; i < sentences; i += 8) {
            Paragraph &paragraph = document.appendParagraph(makeParaFormat());
            for (std::size_t j = 0; j < 8; ++j)
                paragraph.appendText(format, quorvane::bench::kSentence);
        }
        document.appendParagraph(makeParaFormat());
    }
    return RtfWriter::write(document);
}

} // namespace bench
