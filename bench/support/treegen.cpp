/*
 * Fills a folder with reproducible files. generateTree draws all sizes first, then builds a text
 * and a noise buffer of about 4 MiB, and writes each file from one of them. A single seeded
 * generator feeds sizes, noise and offsets, so reordering the draws changes the tree.
 */
#include "support/treegen.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace bench {

void generateTree(const QString &root, int files, qint64 totalBytes)
{
    QRandomGenerator random(20261215);
    // Sizes: mostly small, some medium, a few large; scaled to the total.
    std::vector<qint64> sizes;
    qint64 sum = 0;
    for (int i = 0; i < files; ++i) {
        const int kind = random.bounded(100);
        // Upper bounds are exclusive: 80% stay below 16 KiB, 18% below 256 KiB, and 2% are 1 to 15
        // MiB.
        qint64 size = kind < 80   ? random.bounded(1, 16 * 1024)
                      : kind < 98 ? random.bounded(16 * 1024, 256 * 1024)
                                  : random.bounded(1, 16) * 1024 * 1024;
        sizes.push_back(size);
        sum += size;
    }
    const double scale = double(totalBytes) / double(sum);
    QByteArray text;
    for (int i = 0; text.size() < 4 * 1024 * 1024; ++i)
        text += "line " + QByteArray::number(i) + " of a generated text file, with some words repeated\n";
    QByteArray noise(4 * 1024 * 1024, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);

    for (int i = 0; i < files; ++i) {
        // 37 and 11 share no factor, so files spread over up to 407 folders before file 407
        // returns to d0/e0.
        const QString folder = root + QStringLiteral("/d%1/e%2").arg(i % 37).arg(i % 11);
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/file%1.%2").arg(i).arg(i % 3 ? "txt" : "bin"));
        f.open(QIODevice::WriteOnly);
        // At least one byte, however far the scale shrinks a size.
        qint64 left = qMax<qint64>(1, qint64(sizes[size_t(i)] * scale));
        const QByteArray &source = (i % 3) ? text : noise;
        qint64 offset = random.bounded(1024);
        while (left > 0) {
            // The first piece starts at the random offset; a file longer than the rest of the
            // buffer continues from its beginning.
            const qint64 n = qMin<qint64>(left, source.size() - offset);
            f.write(source.constData() + offset, n);
            left -= n;
            offset = 0;
        }
    }
}

} // namespace bench
