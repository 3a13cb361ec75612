#include "fileformat/codec/HuffmanTree.h"

#include <algorithm>
#include <map>

namespace Nirax::Document::FileFormat {
namespace {

template <class T>
std::shared_ptr<HuffmanNode> treeOfPairs(const std::vector<T>& pairs) {
    constexpr int width = 8 * sizeof(T);
    // By code, the length and index of the code's last pair.
    std::map<T, std::pair<int, uchar>> codes;
    for (std::size_t index = 0; index < pairs.size() / 2; ++index)
        codes[pairs[2 * index + 1]] = {pairs[2 * index], uchar(index)};
    auto root = std::make_shared<HuffmanNode>();
    for (const auto& [code, pair] : codes) {
        HuffmanNode* node = root.get();
        for (int step = 0; step < std::min(pair.first, width); ++step) {
            std::unique_ptr<HuffmanNode>& next = node->child[code >> (width - 1 - step) & 1];
            if (!next)
                next = std::make_unique<HuffmanNode>();
            node = next.get();
        }
        node->value = pair.second;
    }
    return root;
}

// Where the walk of the next 8 bits stops: at the node whose child it lacks, after the bits taken before it.
HuffmanTreeData::Entry entryFor(const HuffmanNode* node, unsigned prefix) {
    for (int step = 0; step < HuffmanTreeData::lookupBits; ++step) {
        const HuffmanNode* next = node->child[prefix >> (HuffmanTreeData::lookupBits - 1 - step) & 1].get();
        if (!next)
            return {node, uchar(step), uchar(node->value)};
        node = next;
    }
    return {node};
}

} // namespace

HuffmanNode* HuffmanNode::AddNode(std::unique_ptr<HuffmanNode>& slot, unsigned depth, quint16 value) {
    if (!slot)
        slot = std::make_unique<HuffmanNode>();
    else if (!slot->child[0] || depth == 0)
        return nullptr;
    if (depth == 0) {
        slot->value = value;
        return slot.get();
    }
    HuffmanNode* leaf = AddNode(slot->child[0], depth - 1, value);
    return leaf ? leaf : AddNode(slot->child[1], depth - 1, value);
}

std::shared_ptr<HuffmanNode> HuffmanNode::BuildTree(const uchar* counts, const uchar* symbols) {
    std::unique_ptr<HuffmanNode> root;
    for (unsigned length = 1; length <= longestCode; ++length)
        for (int i = 0; i < counts[length - 1]; ++i)
            if (!AddNode(root, length, *symbols++))
                return nullptr;
    return root;
}

std::shared_ptr<HuffmanNode> HuffmanNode::BuildTree(const std::vector<uchar>& pairs) {
    return treeOfPairs(pairs);
}

std::shared_ptr<HuffmanNode> HuffmanNode::BuildTree(const std::vector<quint16>& pairs) {
    return treeOfPairs(pairs);
}

void HuffmanTree::BuildTree(const uchar* counts, const uchar* symbols) {
    m_data = std::make_shared<HuffmanTreeData>();
    BuildTable(HuffmanNode::BuildTree(counts, symbols));
}

void HuffmanTree::BuildTable(std::shared_ptr<const HuffmanNode> root) {
    for (unsigned prefix = 0; prefix < m_data->entries.size(); ++prefix)
        m_data->entries[prefix] = root ? entryFor(root.get(), prefix) : HuffmanTreeData::Entry{};
    m_data->root = std::move(root);
}

HuffmanTreeData::Entry HuffmanTree::Walk(int index) const {
    const HuffmanTreeData::Entry& entry = Node(index);
    const HuffmanNode* node = entry.node;
    const bool lacking = node && (node->child[0] || node->child[1]) && (entry.bits > 0 || node == m_data->root.get());
    return lacking ? HuffmanTreeData::Entry{nullptr, uchar(entry.bits + 1), 0} : entry;
}

} // namespace Nirax::Document::FileFormat
