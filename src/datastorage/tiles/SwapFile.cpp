#include "datastorage/tiles/SwapFile.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace Nirax::DataStorage {
namespace {

constexpr int blocksPerReserve = 16;
constexpr int namesTried = 16;

QString swapFileName(const QString& id) {
    return QStringLiteral("Nirax-%1.swap").arg(id);
}

QString withRandomSuffix(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = QString::number(QRandomGenerator::system()->generate64(), 16);
    return info.dir().filePath(info.completeBaseName() + '-' + suffix + '.' + info.suffix());
}

template <class Byte>
std::span<Byte> blockAt(std::span<Byte> data, std::size_t offset) {
    return data.subspan(offset, std::min<std::size_t>(SwapFile::blockSize, data.size() - offset));
}

} // namespace

SwapFile::SwapFile(const QString& path) {
    // NewOnly refuses whatever is there already, a symbolic link included.
    constexpr auto mode = QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered;
    for (int attempt = 0; attempt < namesTried && !m_file.isOpen(); ++attempt) {
        m_file.setFileName(attempt == 0 ? path : withRandomSuffix(path));
        m_file.open(mode, QFile::ReadOwner | QFile::WriteOwner);
    }
}

SwapFile::~SwapFile() {
    if (m_file.isOpen())
        m_file.remove();
}

int SwapFile::saveToSwap(std::span<const std::byte> data) {
    const int first = allocateBlocks(data.size());
    saveToSwap(first, data);
    return first;
}

bool SwapFile::saveToSwap(int first, std::span<const std::byte> data) {
    const std::lock_guard guard(m_mutex);
    int block = first;
    for (std::size_t offset = 0; offset < data.size(); offset += blockSize, block = m_next.at(block))
        saveBlock(block, blockAt(data, offset));
    return true;
}

bool SwapFile::restoreFromSwap(int first, std::span<std::byte> buffer) {
    const std::lock_guard guard(m_mutex);
    int block = first;
    for (std::size_t offset = 0; offset < buffer.size(); offset += blockSize, block = m_next.at(block))
        loadBlock(block, blockAt(buffer, offset));
    return true;
}

bool SwapFile::dropFromSwap(int first, std::size_t bytes) {
    const std::lock_guard guard(m_mutex);
    std::vector<int> blocks;
    for (int block = first; block > noBlock && blocks.size() * blockSize < bytes; block = m_next.at(block))
        blocks.push_back(block);
    std::ranges::sort(blocks, std::greater());
    for (int block : blocks)
        m_next[block] = std::exchange(m_freeHead, block);
    return true;
}

int SwapFile::allocateBlocks(std::size_t bytes) {
    const std::lock_guard guard(m_mutex);
    int first = noBlock;
    int last = noBlock;
    for (std::size_t offset = 0; offset < bytes; offset += blockSize) {
        last = addBlock(last);
        if (first == noBlock)
            first = last;
    }
    return first;
}

int SwapFile::allocBlock() {
    const std::lock_guard guard(m_mutex);
    return addBlock(noBlock);
}

int SwapFile::nextBlock(int block) const {
    const std::lock_guard guard(m_mutex);
    return m_next.at(block);
}

void SwapFile::checkConsistency() const {
    const std::lock_guard guard(m_mutex);
}

int SwapFile::chainLength(int first) const {
    const std::lock_guard guard(m_mutex);
    return int(chain(first).size());
}

std::vector<int> SwapFile::chain(int first) const {
    std::vector<int> blocks;
    for (int block = first; block > noBlock; block = m_next.at(block))
        blocks.push_back(block);
    return blocks;
}

int SwapFile::addBlock(int previous) {
    if (m_freeHead == endOfChain)
        reserveBlocks(blocksPerReserve);
    const int block = m_freeHead;
    m_freeHead = std::exchange(m_next[block], endOfChain);
    if (previous != noBlock)
        m_next[previous] = block;
    return block;
}

void SwapFile::reserveBlocks(int count) {
    const int first = int(m_next.size());
    m_next.resize(first + count);
    for (int block = first + count - 1; block >= first; --block)
        m_next[block] = std::exchange(m_freeHead, block);
}

void SwapFile::saveBlock(int block, std::span<const std::byte> data) {
    const qint64 offset = qint64(block) * blockSize;
    const qint64 size = std::ssize(data);
    if (!m_file.seek(offset) || m_file.write(reinterpret_cast<const char*>(data.data()), size) != size)
        qFatal("SwapFile::saveBlock, error saving %lld bytes at offset %lld: error = %s\n", size, offset,
               qPrintable(m_file.errorString()));
}

void SwapFile::loadBlock(int block, std::span<std::byte> buffer) {
    const qint64 offset = qint64(block) * blockSize;
    const qint64 size = std::ssize(buffer);
    if (!m_file.seek(offset) || m_file.read(reinterpret_cast<char*>(buffer.data()), size) != size)
        qFatal("SwapFile::loadBlock, error loading %lld bytes at offset %lld: error = %s\n", size, offset,
               qPrintable(m_file.errorString()));
}

// A run that is still alive loses only the name of its file: it keeps the file open and never opens it again.
void RemoveStaleSwapFiles() {
    QDirIterator files(QDir::tempPath(), {swapFileName(QStringLiteral("*"))});
    while (files.hasNext())
        QFile::remove(files.next());
}

QString swapFilePath() {
    return QDir::temp().filePath(swapFileName(QString::number(quintptr(QThread::currentThreadId()), 16)));
}

} // namespace Nirax::DataStorage
