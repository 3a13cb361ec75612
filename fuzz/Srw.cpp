// Samsung raw files.
#include "fileformat/shared/SrwWriter.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {

using namespace Test;

QByteArrayList seeds() {
    QByteArrayList files;
    const unsigned width = 32, height = 12;
    const std::vector<quint16> sensor = srwScene(width, height);
    for (const unsigned compression : {0x8001u, 0x8002u, 0x8003u}) {
        SrwSpec spec;
        spec.width = width;
        spec.height = height;
        spec.compression = compression;
        spec.rowsPerStrip = 4;
        files << srwFile(spec);
    }
    const SrwSpec blocks = blocksSpec(sensor, width, height);
    files << srwFile(blocks);
    SrwSpec huffman = blocks;
    huffman.compression = 0x8004;
    huffman.rowTable = false;
    huffman.codedRows = {encodeHuffman(sensor, width, height)};
    files << srwFile(huffman);
    SrwSpec second = huffman;
    second.compression = 0x8005;
    QByteArray strip = blocks5Header(7, 300);
    for (const QByteArray& row : encodeBlocks5(sensor, width, height, 300))
        strip.append(row);
    second.codedRows = {strip};
    files << srwFile(second);
    return files;
}

QByteArrayList samples() {
    return samplesIn("raw", "*.srw");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("srw", bytes);
}

} // namespace Nirax::Fuzz
