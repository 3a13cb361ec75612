// The small reader through which the web-service clients read their services' JSON replies. It keeps every text as
// it stands in the reply: escapes are not decoded, and numbers, true, false and null stay uninterpreted texts. A
// reply is read into one compact table that the items of that reply share and never change: each value costs a few
// bytes beside the text, whose characters are not copied. The items that lookups hand out are made when first asked
// for, an array's all at once. Any thread; an item, and the items that its lookups gave, belong to whoever made it.
#pragma once

#include <QString>

#include <memory>

namespace Nirax::Publish {

class JsonItem {
public:
    enum Kind { None = 0, Object = 1, Array = 2, String = 3, Bare = 4 };

    /// Deeper nesting than this fails the parse.
    static constexpr int maxDepth = 256;
    /// A longer text fails the parse: no service's reply comes near it.
    static constexpr qsizetype maxLength = (qsizetype(1) << 29) - 1;

    JsonItem();
    JsonItem(const JsonItem& other);
    JsonItem& operator=(const JsonItem& other);
    JsonItem(JsonItem&&) noexcept;
    JsonItem& operator=(JsonItem&&) noexcept;
    ~JsonItem();

    /// Parses a whole reply: one value, with nothing but white space around it. A value that the text ends before
    /// it is closed (but a bare value such as a number, which the end closes) fails, and so does any other text after
    /// it: a reply cut off in transit is not taken for a short one. White space is JSON's four characters (space,
    /// tab, line feed, carriage return) wherever the grammar allows it, and ends a bare value; other text between an
    /// object's members, and a NUL outside a string, fail.
    bool Parse(const QString& text);
    /// Parses the one value that begins at pos into this item, which is cleared first. On success pos is on the
    /// value's last character, or at or past the end when the text ended first. What follows the value is not read.
    bool Parse(const QString& text, int& pos);

    int GetType() const { return int(node.kind); }
    /// The text of a string or bare value; empty for the other kinds.
    QString getValue() const;
    /// The member of that name, or null when this is not an object or has none. Valid while this item lives.
    const JsonItem* getMember(const QString& key) const;
    /// The member's text when it is a string or bare value; empty otherwise.
    QString getMemberValue(const QString& key) const;
    /// The array item of that index, or null. Valid while this item lives.
    const JsonItem* getItem(int index) const;
    /// The number of items of an array; 0 for every other kind.
    int getItemsNumber() const;
    void clear();
    /// A flat text for inspection: keys and strings unquoted, nested values empty, a comma after every member, an
    /// object's members in the order of their names and an array's items in the order of their indices' texts.
    QString toString() const;

    /// One value of the table: a string's or bare value's place in the text, or where a container's children stand
    /// in the table and how many there are.
    struct Node {
        quint32 begin = 0;
        quint32 size : 29 = 0;
        quint32 kind : 3 = None;
    };
    struct Tree;

private:
    friend class JsonReader;
    const JsonItem* made(quint32 slot) const;
    QString textOf(const Node& value) const;

    std::shared_ptr<const Tree> tree;
    Node node;
    /// The items handed out so far: an array's, all of them, or an object's members by their place in the table.
    struct Handed;
    mutable std::unique_ptr<Handed> handed;
};

} // namespace Nirax::Publish
