#include "publish/JsonItem.h"

namespace Nirax::Publish {

namespace {

enum class Member { Between, InKey, AfterKey };

/// True when the quote at pos follows an odd run of backslashes, which escapes it.
bool isEscaped(const QString& text, int pos) {
    int backslashes = 0;
    while (pos - backslashes > 0 && text[pos - backslashes - 1] == u'\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

/// White space wherever the grammar allows it, as JSON counts it.
bool isWhiteSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

bool JsonItem::Parse(const QString& reply) {
    const int length = int(reply.size());
    int start = 0;
    while (start < length && isWhiteSpace(reply[start]))
        ++start;
    int pos = start;
    if (!parse(reply, pos, 0) || kind == None)
        return false;
    if (pos >= length) {
        // Only a bare value may end with the reply, as a number does; anything else was cut off.
        if (kind != Bare)
            return false;
        int end = length;
        while (isWhiteSpace(reply[end - 1]))
            --end;
        text = reply.mid(start, end - start);
        return true;
    }
    for (++pos; pos < length; ++pos)
        if (!isWhiteSpace(reply[pos]))
            return false;
    return true;
}

bool JsonItem::Parse(const QString& text, int& pos) {
    return parse(text, pos, 0);
}

void JsonItem::store(const QString& key, JsonItem& child) {
    children[key] = std::exchange(child, JsonItem());
}

bool JsonItem::parse(const QString& source, int& pos, int depth) {
    const int length = int(source.size());
    if (pos == length)
        return false;
    if (pos > length)
        return true;
    if (depth > maxDepth)
        return false;

    Member member = Member::Between;
    QString key, collected;
    int counter = 0;
    JsonItem child;
    for (; pos < length; ++pos) {
        const QChar c = source[pos];
        switch (kind) {
        case None:
            if (isWhiteSpace(c))
                break;
            if (c == u'{') {
                kind = Object;
            } else if (c == u'[') {
                kind = Array;
            } else if (c == u'"') {
                kind = String;
            } else {
                kind = Bare;
                --pos; // read the same character again as the value's first
            }
            break;
        case Object:
            if (member == Member::Between) {
                if (c == u'}')
                    return true;
                if (c == u'"') {
                    key.clear();
                    member = Member::InKey;
                } else if (!isWhiteSpace(c) && c != u',') {
                    return false; // text between members: not a reply of the service's
                }
            } else if (member == Member::InKey) {
                if (c == u'"')
                    member = Member::AfterKey;
                else
                    key.append(c);
            } else if (c == u':') {
                ++pos;
                if (!child.parse(source, pos, depth + 1))
                    return false;
                store(key, child);
                member = Member::Between;
            } else if (!isWhiteSpace(c)) {
                return false;
            }
            break;
        case Array:
            if (isWhiteSpace(c) || c == u',')
                break;
            if (c == u']')
                return true;
            if (c == u'}') // would start an empty value that never moves on
                return false;
            if (!child.parse(source, pos, depth + 1))
                return false;
            store(QString::number(counter++), child);
            break;
        case String:
            if (c == u'"' && !isEscaped(source, pos)) {
                text = collected;
                return true;
            }
            collected.append(c);
            break;
        case Bare:
            if (isWhiteSpace(c) || c == u']' || c == u'}' || c == u',') {
                text = collected;
                --pos;
                return true;
            }
            if (c == u'\0') // a NUL stands only inside a string
                return false;
            collected.append(c);
            break;
        }
    }
    return true; // the text ended first: keep what was read, drop an open text
}

QString JsonItem::getValue() const {
    return kind == String || kind == Bare ? text : QString();
}

const JsonItem* JsonItem::getMember(const QString& key) const {
    if (kind != Object)
        return nullptr;
    const auto found = children.constFind(key);
    return found == children.cend() ? nullptr : &*found;
}

QString JsonItem::getMemberValue(const QString& key) const {
    const JsonItem* member = getMember(key);
    return member ? member->getValue() : QString();
}

const JsonItem* JsonItem::getItem(int index) const {
    if (kind != Array || index < 0 || index >= children.size())
        return nullptr;
    const auto found = children.constFind(QString::number(index));
    return found == children.cend() ? nullptr : &*found;
}

int JsonItem::getItemsNumber() const {
    return kind == Array ? int(children.size()) : 0;
}

void JsonItem::clear() {
    kind = None;
    text.clear();
    children.clear();
}

QString JsonItem::toString() const {
    switch (kind) {
    case Object:
    case Array: {
        QString flat(kind == Object ? u'{' : u'[');
        for (auto it = children.cbegin(); it != children.cend(); ++it) {
            if (kind == Object)
                flat += it.key() + u':';
            flat += it->getValue() + u',';
        }
        return flat + (kind == Object ? u'}' : u']');
    }
    case String: return u'"' + text + u'"';
    case Bare: return text;
    default: return {};
    }
}

} // namespace Nirax::Publish
