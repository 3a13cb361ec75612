#include "publish/JsonItem.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Nirax::Publish {

/// A member of an object: its name's place in the text and its value.
struct Member {
    quint32 keyBegin = 0;
    quint32 keySize = 0;
    JsonItem::Node value;
};

/// The text that was read, and every container's children: an array's items in order, an object's members ordered
/// by name, each name once (the last of the same name wins). Each container's children stand together.
struct JsonItem::Tree {
    QString text;
    std::vector<Node> items;
    std::vector<Member> members;
};

struct JsonItem::Handed {
    std::unique_ptr<JsonItem[]> items;
    std::unordered_map<quint32, std::unique_ptr<JsonItem>> members;
};

namespace {

enum class Place { Between, InKey, AfterKey };

/// White space wherever the grammar allows it, as JSON counts it.
bool isWhiteSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

/// Reads one value into the tree. The children of the containers that are still open wait on two stacks and move
/// into the tree, together, when their container closes; so the table is written once, in its final order.
class JsonReader {
public:
    using Node = JsonItem::Node;

    explicit JsonReader(JsonItem::Tree& into) : tree(into), text(into.text), length(int(into.text.size())) {}

    bool read(int& pos, int depth, Node& node);

private:
    QStringView key(const Member& member) const { return QStringView(text).mid(member.keyBegin, member.keySize); }
    void closeArray(Node& node, std::size_t mark);
    void closeObject(Node& node, std::size_t mark);

    JsonItem::Tree& tree;
    const QString& text;
    const int length;
    std::vector<Node> openItems;
    std::vector<Member> openMembers;
};

void JsonReader::closeArray(Node& node, std::size_t mark) {
    node.begin = quint32(tree.items.size());
    node.size = quint32(openItems.size() - mark);
    if (tree.items.empty() && mark == 0) {
        // The outermost array of a reply of plain values: its items take the stack's place, not a copy of it.
        tree.items.swap(openItems);
        return;
    }
    tree.items.insert(tree.items.end(), openItems.begin() + std::ptrdiff_t(mark), openItems.end());
    openItems.resize(mark);
}

void JsonReader::closeObject(Node& node, std::size_t mark) {
    const auto first = openMembers.begin() + std::ptrdiff_t(mark);
    std::stable_sort(first, openMembers.end(), [this](const Member& a, const Member& b) { return key(a) < key(b); });
    // Of the members of one name the last read stands: it is the last of its run once sorted.
    auto kept = first;
    for (auto it = first; it != openMembers.end(); ++it) {
        if (kept != first && key(*(kept - 1)) == key(*it))
            *(kept - 1) = *it;
        else
            *kept++ = *it;
    }
    node.begin = quint32(tree.members.size());
    node.size = quint32(kept - first);
    tree.members.insert(tree.members.end(), first, kept);
    openMembers.resize(mark);
}

bool JsonReader::read(int& pos, int depth, Node& node) {
    if (pos == length)
        return false;
    if (pos > length)
        return true;
    if (depth > JsonItem::maxDepth)
        return false;

    const std::size_t itemMark = openItems.size(), memberMark = openMembers.size();
    Place place = Place::Between;
    quint32 keyBegin = 0, keySize = 0;
    int start = 0;
    for (; pos < length; ++pos) {
        const QChar c = text[pos];
        switch (node.kind) {
        case JsonItem::None:
            if (isWhiteSpace(c))
                break;
            if (c == u'{') {
                node.kind = JsonItem::Object;
            } else if (c == u'[') {
                node.kind = JsonItem::Array;
            } else if (c == u'"') {
                node.kind = JsonItem::String;
                start = pos + 1;
            } else {
                node.kind = JsonItem::Bare;
                start = pos;
                --pos; // read the same character again as the value's first
            }
            break;
        case JsonItem::Object:
            if (place == Place::Between) {
                if (c == u'}') {
                    closeObject(node, memberMark);
                    return true;
                }
                if (c == u'"') {
                    keyBegin = quint32(pos + 1);
                    place = Place::InKey;
                } else if (!isWhiteSpace(c) && c != u',') {
                    return false; // text between members: not a reply of the service's
                }
            } else if (place == Place::InKey) {
                if (c == u'"') {
                    keySize = quint32(pos) - keyBegin;
                    place = Place::AfterKey;
                }
            } else if (c == u':') {
                ++pos;
                Node child;
                if (!read(pos, depth + 1, child))
                    return false;
                openMembers.push_back({keyBegin, keySize, child});
                place = Place::Between;
            } else if (!isWhiteSpace(c)) {
                return false;
            }
            break;
        case JsonItem::Array: {
            if (isWhiteSpace(c) || c == u',')
                break;
            if (c == u']') {
                closeArray(node, itemMark);
                return true;
            }
            if (c == u'}') // would start an empty value that never moves on
                return false;
            Node child;
            if (!read(pos, depth + 1, child))
                return false;
            openItems.push_back(child);
            break;
        }
        case JsonItem::String:
            if (c == u'\\') {
                ++pos; // the escaped character, a quote among them, does not end the text
            } else if (c == u'"') {
                node.begin = quint32(start);
                node.size = quint32(pos - start);
                return true;
            }
            break;
        case JsonItem::Bare:
            if (isWhiteSpace(c) || c == u']' || c == u'}' || c == u',') {
                node.begin = quint32(start);
                node.size = quint32(pos - start);
                --pos;
                return true;
            }
            if (c == u'\0') // a NUL stands only inside a string
                return false;
            break;
        }
    }
    // The text ended first: a container keeps what was read, an open text is dropped.
    if (node.kind == JsonItem::Array)
        closeArray(node, itemMark);
    else if (node.kind == JsonItem::Object)
        closeObject(node, memberMark);
    return true;
}

JsonItem::JsonItem() = default;
JsonItem::JsonItem(const JsonItem& other) : tree(other.tree), node(other.node) {}
JsonItem::JsonItem(JsonItem&&) noexcept = default;
JsonItem& JsonItem::operator=(JsonItem&&) noexcept = default;
JsonItem::~JsonItem() = default;

JsonItem& JsonItem::operator=(const JsonItem& other) {
    if (this != &other) {
        tree = other.tree;
        node = other.node;
        handed.reset();
    }
    return *this;
}

bool JsonItem::Parse(const QString& reply) {
    const int length = int(std::min(reply.size(), maxLength + 1));
    int start = 0;
    while (start < length && isWhiteSpace(reply[start]))
        ++start;
    int pos = start;
    if (!Parse(reply, pos) || node.kind == None)
        return false;
    if (pos >= length) {
        // Only a bare value may end with the reply, as a number does; anything else was cut off.
        if (node.kind != Bare)
            return false;
        int end = length;
        while (isWhiteSpace(reply[end - 1]))
            --end;
        node.begin = quint32(start);
        node.size = quint32(end - start);
        return true;
    }
    for (++pos; pos < length; ++pos)
        if (!isWhiteSpace(reply[pos]))
            return false;
    return true;
}

bool JsonItem::Parse(const QString& text, int& pos) {
    clear();
    if (text.size() > maxLength)
        return false;
    auto read = std::make_shared<Tree>();
    read->text = text;
    JsonReader reader(*read);
    const bool parsed = reader.read(pos, 0, node);
    if (parsed)
        tree = std::move(read);
    else
        node = Node{0, 0, node.kind}; // what it was meant to be, without what was read of it
    return parsed;
}

QString JsonItem::textOf(const Node& value) const {
    if ((value.kind != String && value.kind != Bare) || !tree)
        return {};
    return tree->text.mid(value.begin, value.size);
}

QString JsonItem::getValue() const {
    return textOf(node);
}

const JsonItem* JsonItem::made(quint32 slot) const {
    if (!handed)
        handed = std::make_unique<Handed>();
    if (node.kind == Array) {
        if (!handed->items) {
            handed->items = std::make_unique<JsonItem[]>(node.size);
            for (quint32 i = 0; i < node.size; ++i) {
                handed->items[i].tree = tree;
                handed->items[i].node = tree->items[node.begin + i];
            }
        }
        return &handed->items[slot - node.begin];
    }
    std::unique_ptr<JsonItem>& item = handed->members[slot];
    if (!item) {
        item = std::make_unique<JsonItem>();
        item->tree = tree;
        item->node = tree->members[slot].value;
    }
    return item.get();
}

const JsonItem* JsonItem::getMember(const QString& key) const {
    if (node.kind != Object || !tree)
        return nullptr;
    const auto first = tree->members.begin() + node.begin, last = first + node.size;
    const QStringView text(tree->text);
    const auto found = std::lower_bound(first, last, QStringView(key), [&text](const Member& member, QStringView name) {
        return text.mid(member.keyBegin, member.keySize) < name;
    });
    if (found == last || text.mid(found->keyBegin, found->keySize) != QStringView(key))
        return nullptr;
    return made(quint32(found - tree->members.begin()));
}

QString JsonItem::getMemberValue(const QString& key) const {
    const JsonItem* member = getMember(key);
    return member ? member->getValue() : QString();
}

const JsonItem* JsonItem::getItem(int index) const {
    if (node.kind != Array || index < 0 || quint32(index) >= node.size)
        return nullptr;
    return made(node.begin + quint32(index));
}

int JsonItem::getItemsNumber() const {
    return node.kind == Array ? int(node.size) : 0;
}

void JsonItem::clear() {
    tree.reset();
    node = Node();
    handed.reset();
}

QString JsonItem::toString() const {
    switch (node.kind) {
    case Object: {
        QString flat(u'{');
        for (quint32 i = 0; i < node.size; ++i) {
            const Member& member = tree->members[node.begin + i];
            flat += QStringView(tree->text).mid(member.keyBegin, member.keySize).toString() + u':'
                    + textOf(member.value) + u',';
        }
        return flat + u'}';
    }
    case Array: {
        // Items were once kept under the texts of their indices, and are listed in that order.
        std::vector<std::pair<QString, quint32>> order;
        order.reserve(node.size);
        for (quint32 i = 0; i < node.size; ++i)
            order.emplace_back(QString::number(i), i);
        std::ranges::sort(order);
        QString flat(u'[');
        for (const auto& [name, i] : order)
            flat += textOf(tree->items[node.begin + i]) + u',';
        return flat + u']';
    }
    case String: return u'"' + getValue() + u'"';
    case Bare: return getValue();
    default: return {};
    }
}

} // namespace Nirax::Publish
