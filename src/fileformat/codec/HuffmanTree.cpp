#include "fileformat/codec/HuffmanTree.h"

#include <algorithm>

namespace Nirax::Document::FileFormat {
namespace {

template <class T>
std::shared_ptr<HuffmanNode> treeOfPairs(const std::vector<T>& pairs) {
    constexpr int width = 8 * sizeof(T);
    auto root = std::make_shared<HuffmanNode>();
    const std::size_t count = pairs.size() / 2;
    for (std::size_t index = 0; index < count; ++index) {
        const T code = pairs[2 * index + 1];
        bool superseded = false;
        for (std::size_t later = index + 1; later < count; ++later)
            superseded |= pairs[2 * later + 1] == code;
        if (superseded)
            continue;

        HuffmanNode* node = root.get();
        for (int step = 0; step < std::min<int>(pairs[2 * index], width); ++step) {
            std::unique_ptr<HuffmanNode>& next = node->child[code >> (width - 1 - step) & 1];
            if (!next)
                next = std::make_unique<HuffmanNode>();
            node = next.get();
        }
        node->value = uchar(index);
    }
    return root;
}

// As the walk of the tree goes: a leaf gives its symbol, and a missing child gives 0 once its bit is taken.
HuffmanTreeData::Entry entryFor(const HuffmanNode* node, unsigned prefix) {
    for (int step = 0; step < HuffmanTreeData::lookupBits; ++step) {
        if (!node->child[0] && !node->child[1])
            return {node, uchar(step), uchar(node->value)};
        node = node->child[prefix >> (HuffmanTreeData::lookupBits - 1 - step) & 1].get();
        if (!node)
            return {nullptr, uchar(step + 1), 0};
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

void HuffmanTree::BuildTable(std::shared_ptr<const HuffmanNode> root) {
    auto data = std::make_shared<HuffmanTreeData>();
    for (unsigned prefix = 0; root && prefix < data->entries.size(); ++prefix)
        data->entries[prefix] = entryFor(root.get(), prefix);
    data->root = std::move(root);
    m_data = std::move(data);
}

} // namespace Nirax::Document::FileFormat
