// The code trees through which entropy-coded data become symbols. They never change once built, and may then be shared
// between decoders and threads.
#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

namespace Nirax::Document::FileFormat {

/// A tree that is walked one bit at a time. A node without children is a leaf.
struct HuffmanNode {
    static constexpr int longestCode = 16;

    /// Puts a leaf at the leftmost free place `depth` levels below the slot. Null when there is none.
    static HuffmanNode* AddNode(std::unique_ptr<HuffmanNode>& slot, unsigned depth, quint16 value);

    /// From the numbers of codes of 1 to 16 bits and as many symbols as these add up to. Null when there are no codes,
    /// or more than fit.
    static std::shared_ptr<HuffmanNode> BuildTree(const uchar* counts, const uchar* symbols);

    /// From pairs of a length and a left-aligned code. A code's symbol is the index of its pair.
    static std::shared_ptr<HuffmanNode> BuildTree(const std::vector<uchar>& pairs);
    static std::shared_ptr<HuffmanNode> BuildTree(const std::vector<quint16>& pairs);

    /// Walks down to a leaf by the bits that `nextBit` yields. A code that the tree lacks gives 0.
    template <class NextBit>
    uchar Decode(NextBit&& nextBit) const {
        const HuffmanNode* node = this;
        while (node && (node->child[0] || node->child[1]))
            node = node->child[nextBit() ? 1 : 0].get();
        return node ? uchar(node->value) : 0;
    }

    std::unique_ptr<HuffmanNode> child[2];
    quint16 value = 0;
};

/// What each value of the next 8 bits leads to.
struct HuffmanTreeData {
    static constexpr int lookupBits = 8;

    struct Entry {
        const HuffmanNode* node = nullptr; ///< Where the walk stopped.
        uchar bits = 0;                    ///< The bits taken before it stopped; 0 at the root or after all 8.
        uchar value = 0;                   ///< The stopping node's symbol; 0 when bits is 0.
    };

    std::array<Entry, 1 << lookupBits> entries;
    std::shared_ptr<const HuffmanNode> root;
};

/// The signed difference that the `length` bits after a coded length carry: the bits themselves when the top one is
/// set, else that less 2^length - 1. No bits are 0.
constexpr int extendDifference(unsigned value, unsigned length) {
    return length > 0 && !(value >> (length - 1) & 1) ? int(value) - (1 << length) + 1 : int(value);
}

/// A tree behind a lookup table, which copies share. The table of a new or failed tree is all zero.
class HuffmanTree {
public:
    /// Gives the tree a table of its own, filled from the tree that the counts and symbols make.
    void BuildTree(const uchar* counts, const uchar* symbols);
    /// Fills the table in place, so that every copy sees the new tree.
    void BuildTable(std::shared_ptr<const HuffmanNode> root);

    bool IsEmpty() const { return !m_data->root; }
    const HuffmanTreeData::Entry& Node(int index) const { return m_data->entries[std::size_t(index)]; }
    /// The entry as the walk of the tree one bit at a time resolves it: a child that the tree lacks ends the code with
    /// the bit that finds it missing, and gives 0.
    HuffmanTreeData::Entry Walk(int index) const;

private:
    std::shared_ptr<HuffmanTreeData> m_data = std::make_shared<HuffmanTreeData>();
};

} // namespace Nirax::Document::FileFormat
