// The small reader through which the web-service clients read their services' JSON replies. It keeps every text as
// it stands in the reply: escapes are not decoded, and numbers, true, false and null stay uninterpreted texts. Any
// thread; an item belongs to whoever made it.
#pragma once

#include <QMap>
#include <QString>

namespace Nirax::Publish {

class JsonItem {
public:
    enum Kind { None = 0, Object = 1, Array = 2, String = 3, Bare = 4 };

    /// Deeper nesting than this fails the parse.
    static constexpr int maxDepth = 256;

    /// Parses a whole reply: one value, with nothing but white space around it. A value that the text ends before
    /// it is closed (but a bare value such as a number, which the end closes) fails, and so does any other text after
    /// it: a reply cut off in transit is not taken for a short one. White space is JSON's four characters (space,
    /// tab, line feed, carriage return) wherever the grammar allows it, and ends a bare value; other text between an
    /// object's members, and a NUL outside a string, fail.
    bool Parse(const QString& text);
    /// Parses the one value that begins at pos into this item, which must be of kind None. On success pos is on the
    /// value's last character, or at or past the end when the text ended first. What follows the value is not read.
    bool Parse(const QString& text, int& pos);

    int GetType() const { return kind; }
    /// The text of a string or bare value; empty for the other kinds.
    QString getValue() const;
    /// The member of that name, or null when this is not an object or has none.
    const JsonItem* getMember(const QString& key) const;
    /// The member's text when it is a string or bare value; empty otherwise.
    QString getMemberValue(const QString& key) const;
    /// The array item of that index, or null.
    const JsonItem* getItem(int index) const;
    /// The number of items of an array; 0 for every other kind.
    int getItemsNumber() const;
    void clear();
    /// A flat text for inspection: keys and strings unquoted, nested values empty, a comma after every member.
    QString toString() const;

private:
    bool parse(const QString& text, int& pos, int depth);
    void store(const QString& key, JsonItem& child);

    int kind = None;
    QString text;
    QMap<QString, JsonItem> children;
};

} // namespace Nirax::Publish
