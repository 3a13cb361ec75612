// The scratch file that holds evicted tiles, as chains of 4096-byte blocks. The chains are linked in memory only.
// Thread-safe; its mutex is the innermost lock of pixel storage.
#pragma once

#include <QFile>

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace Nirax::DataStorage {

/// A block that cannot be written or read ends the process: the picture would be lost without a word otherwise.
class SwapFile {
public:
    static constexpr int blockSize = 4096;
    static constexpr int noBlock = 0;

    /// Creates a new file that only its owner can read. If the path is taken, the name gets a random suffix.
    explicit SwapFile(const QString& path);
    ~SwapFile();

    QString path() const { return m_file.fileName(); }

    /// Writes a new chain and returns its first block; noBlock for no data.
    int saveToSwap(std::span<const std::byte> data);
    /// True: a block that fails ends the process.
    bool saveToSwap(int first, std::span<const std::byte> data);
    bool restoreFromSwap(int first, std::span<std::byte> buffer);
    /// Gives back the blocks of the chain that hold so many bytes; they are used again lowest first. Always true.
    bool dropFromSwap(int first, std::size_t bytes);

    int allocateBlocks(std::size_t bytes);
    /// Takes one free block, the whole of a new chain, without linking it to another.
    int allocBlock();
    int nextBlock(int block) const;
    int chainLength(int first) const;
    /// Takes and releases the lock; the table has nothing that could be checked apart from its use.
    void checkConsistency() const;
    /// Shows nothing.
    void showChain(int) const {}

private:
    static constexpr int endOfChain = -1;

    /// The mutex is held.
    std::vector<int> chain(int first) const;
    int addBlock(int previous);
    void reserveBlocks(int count);
    void saveBlock(int block, std::span<const std::byte> data);
    void loadBlock(int block, std::span<std::byte> buffer);

    std::vector<int> m_next{0}; // for each block, the next of its chain or of the free list
    int m_freeHead = endOfChain;
    QFile m_file;
    mutable std::mutex m_mutex;
};

/// Deletes the swap files that earlier runs left in the temporary folder.
void RemoveStaleSwapFiles();
/// Where this process keeps its own.
QString swapFilePath();

} // namespace Nirax::DataStorage
