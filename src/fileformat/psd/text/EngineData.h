// The engine data of a type layer: a PostScript-like text of dictionaries, arrays, numbers and UTF-16 strings, and the
// node tree it stands for. Dictionaries become containers; an array becomes a container of its dictionaries, named
// "[0]", "[1]", ..., and a data node of its scalars. One thread.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/NodeTree.h"

namespace Nirax::Document::FileFormat {

/// Reads engine data from a reader that holds exactly the data: running past its end throws "Read error!".
class EPSParser {
public:
    enum Token {
        TokenName,
        TokenDictOpen,
        TokenDictClose,
        TokenArrayOpen,
        TokenArrayClose,
        TokenText,
        TokenTextEnd,
        TokenNumber,
        TokenWord,
        TokenOther,
        TokenInvalid,
    };

    /// Dictionaries nested deeper than this make the data damaged.
    static constexpr int maxDepth = 64;

    EPSParser(BaseReadWrite* reader, quint32 length) : m_reader(reader), m_length(length) {}

    /// Adds the first dictionary, read whole, to the parent under the name; anything else adds nothing.
    void GetTree(const QByteArray& name, PContainerNode parent);

    int GetToken();
    QVariant GetValue();
    QByteArray GetName();
    QString GetText();
    void GetArray(const QByteArray& name, PContainerNode parent);
    PContainerNode GetBlock(const QByteArray& name);

private:
    uchar next();
    void putBack(uchar byte);

    BaseReadWrite* m_reader;
    quint32 m_length;
    qint64 m_position = 0;
    int m_depth = 0;
};

/// Writes a node tree as engine data: one key a line, indented by tabs. Each operation returns the bytes it wrote.
class EPSGenerator {
public:
    explicit EPSGenerator(BaseReadWrite* writer) : m_writer(writer), m_tabs(20, '\t') {}

    quint32 WriteRootContainer(const PContainerNode& container);
    quint32 WriteContainer(const PContainerNode& container);
    quint32 WriteDataNode(const PDataNode& node);
    quint32 WriteValue(const QVariant& value);
    quint32 WriteWideText(const QString& text);
    quint32 WriteOpenBrace();
    quint32 WriteCloseBrace();
    quint32 WriteName(const QByteArray& name);

    /// The written form of a real number: four decimals at most, and always a point.
    static QByteArray RealText(double value);

private:
    quint32 indent();
    quint32 write(QByteArrayView bytes) { return quint32(m_writer->Write(bytes)); }

    quint32 m_depth = 0;
    BaseReadWrite* m_writer;
    QByteArray m_tabs;
};

/// Whether the node carries the attribute "Type" = "Array", as text or bytes.
bool IsArrayNode(const QVariant& type);

} // namespace Nirax::Document::FileFormat
