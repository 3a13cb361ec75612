#include "fileformat/psd/text/EngineData.h"

namespace Nirax::Document::FileFormat {
namespace {

// The character classes of the C locale, whatever the process's locale is.
bool isSpace(uchar c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isAlpha(uchar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(uchar c) {
    return c >= '0' && c <= '9';
}

/// The bytes that a string escapes with a backslash, one by one.
bool escaped(uchar c) {
    return c == '(' || c == ')' || c == '\\';
}

} // namespace

bool IsArrayNode(const QVariant& type) {
    const bool text = type.typeId() == QMetaType::QByteArray || type.typeId() == QMetaType::QString;
    return text && type.toByteArray() == "Array";
}

// Reading.

uchar EPSParser::next() {
    ++m_position;
    return m_reader->GetChar();
}

void EPSParser::putBack(uchar byte) {
    --m_position;
    m_reader->ungetChar(byte);
}

void EPSParser::GetTree(const QByteArray& name, PContainerNode parent) {
    if (GetToken() == TokenDictOpen)
        parent.AddNode(GetBlock(name));
}

int EPSParser::GetToken() {
    uchar c = next();
    while (isSpace(c))
        c = next();
    switch (c) {
    case '/': return TokenName;
    case '<': return next() == '<' ? TokenDictOpen : TokenInvalid;
    case '>': return next() == '>' ? TokenDictClose : TokenInvalid;
    case '[': return TokenArrayOpen;
    case ']': return TokenArrayClose;
    case ')': return TokenTextEnd;
    case '(': {
        const uchar high = next();
        const uchar low = next();
        return high == 0xFE && low == 0xFF ? TokenText : TokenInvalid;
    }
    default: break;
    }
    if (c == '-' || c == '.' || isDigit(c)) {
        putBack(c);
        return TokenNumber;
    }
    if (isAlpha(c)) {
        putBack(c);
        return TokenWord;
    }
    return TokenOther;
}

QVariant EPSParser::GetValue() {
    uchar c = next();
    while (isSpace(c))
        c = next();
    QByteArray bytes;
    bool letters = false;
    // A value ends at white space or at the end of the data.
    for (;;) {
        bytes.append(char(c));
        letters = letters || isAlpha(c);
        if (m_position >= m_length)
            break;
        c = next();
        if (isSpace(c))
            break;
    }
    if (letters) {
        if (bytes == "true")
            return true;
        if (bytes == "false")
            return false;
        return bytes;
    }
    if (bytes.contains('.'))
        return bytes.toFloat();
    bool number = false;
    const int value = int(bytes.toLong(&number, 10));
    // What is no number stays as it was written, so that nothing is lost.
    return number ? QVariant(value) : QVariant(bytes);
}

QByteArray EPSParser::GetName() {
    QByteArray name;
    while (m_position < m_length) {
        const uchar c = next();
        if (!isAlpha(c) && !isDigit(c))
            break;
        name.append(char(c));
    }
    return name;
}

QString EPSParser::GetText() {
    // The escapes are of bytes, not of code units: a unit such as U+305C escapes its low byte alone.
    QString text;
    int high = -1;
    for (;;) {
        uchar c = next();
        if (c == ')')
            break;
        if (c == '\\')
            c = next();
        if (high < 0) {
            high = c;
        } else {
            text.append(QChar(char16_t(high << 8 | c)));
            high = -1;
        }
    }
    return text;
}

void EPSParser::GetArray(const QByteArray& name, PContainerNode parent) {
    PDataNode values;
    values.SetName(name);
    PContainerNode dictionaries(name);
    int count = 0;
    while (m_position < m_length) {
        switch (GetToken()) {
        case TokenDictOpen: {
            PContainerNode element = GetBlock('[' + QByteArray::number(count++) + ']');
            dictionaries.AddNode(element);
            break;
        }
        case TokenText: values.AddValue(GetText()); break;
        case TokenNumber:
        case TokenWord: values.AddValue(GetValue()); break;
        case TokenArrayClose:
            if (!dictionaries.IsEmpty())
                parent.AddNode(dictionaries);
            if (!values.IsEmpty())
                parent.AddNode(values);
            return;
        default: break;
        }
    }
}

PContainerNode EPSParser::GetBlock(const QByteArray& name) {
    require(++m_depth <= maxDepth, ErrorText::DamagedFile);
    PContainerNode container(name);
    QByteArray key = name;
    while (m_position < m_length) {
        switch (GetToken()) {
        case TokenName: key = GetName(); break;
        case TokenDictOpen: container.AddNode(GetBlock(key)); break;
        case TokenDictClose: --m_depth; return container;
        case TokenArrayOpen: GetArray(key, container); break;
        case TokenText: container.AddNode(PDataNode(key, GetText())); break;
        case TokenNumber:
        case TokenWord: container.AddNode(PDataNode(key, GetValue())); break;
        default: break;
        }
    }
    --m_depth;
    return container;
}

// Writing.

quint32 EPSGenerator::indent() {
    if (m_depth == 0)
        return 0;
    if (m_depth > quint32(m_tabs.size()))
        m_tabs = QByteArray(qsizetype(m_depth) + 1, '\t');
    return write(QByteArrayView(m_tabs).first(m_depth));
}

quint32 EPSGenerator::WriteOpenBrace() {
    const quint32 written = indent() + write("<<\n");
    ++m_depth;
    return written;
}

quint32 EPSGenerator::WriteCloseBrace() {
    if (m_depth > 0)
        --m_depth;
    return indent() + write(">>\n");
}

quint32 EPSGenerator::WriteName(const QByteArray& name) {
    return indent() + write("/") + write(name);
}

quint32 EPSGenerator::WriteRootContainer(const PContainerNode& container) {
    quint32 written = WriteOpenBrace();
    for (const PDataNode& node : container->dataNodes)
        written += WriteDataNode(node);
    for (const PContainerNode& child : container->containers)
        written += WriteContainer(child);
    return written + WriteCloseBrace();
}

quint32 EPSGenerator::WriteContainer(const PContainerNode& container) {
    quint32 written = WriteName(container.Name());
    if (IsArrayNode(container.GetAttribute("Type"))) {
        written += write(" [\n");
        for (const PContainerNode& element : container->containers)
            written += WriteRootContainer(element);
        return written + indent() + write("]\n");
    }
    written += write("\n") + WriteOpenBrace();
    for (const PDataNode& node : container->dataNodes)
        written += WriteDataNode(node);
    for (const PContainerNode& child : container->containers)
        written += WriteContainer(child);
    return written + WriteCloseBrace();
}

quint32 EPSGenerator::WriteDataNode(const PDataNode& node) {
    quint32 written = WriteName(node.Name()) + write(" ");
    if (IsArrayNode(node.GetAttribute("Type"))) {
        written += write("[ ");
        for (const QVariant& value : node->values)
            written += WriteValue(value) + write(" ");
        written += write("]");
    } else {
        written += WriteValue(node.GetValue());
    }
    return written + write("\n");
}

QByteArray EPSGenerator::RealText(double value) {
    const QByteArray formatted = QByteArray::number(value, 'f', 4);
    const qsizetype point = formatted.indexOf('.');
    if (point < 0)
        return formatted + ".0";
    const QByteArray whole = formatted.first(point);
    QByteArray fraction = formatted.sliced(point + 1);
    while (fraction.size() > 1 && fraction.endsWith('0'))
        fraction.chop(1);
    if (fraction == "0")
        return whole + ".0";
    if (whole == "0")
        return '.' + fraction;
    return whole + '.' + fraction;
}

quint32 EPSGenerator::WriteValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return write(value.toBool() ? "true" : "false");
    case QMetaType::Int: return write(QByteArray::number(value.toInt()));
    case QMetaType::UInt: return write(QByteArray::number(value.toUInt()));
    case QMetaType::Double:
    case QMetaType::Float: return write(RealText(value.toDouble()));
    case QMetaType::QString: return WriteWideText(value.toString());
    default: return write(QByteArray::number(value.toInt()));
    }
}

quint32 EPSGenerator::WriteWideText(const QString& text) {
    QByteArray bytes("(\xFE\xFF", 3);
    for (const QChar unit : text) {
        for (const uchar byte : {uchar(unit.unicode() >> 8), uchar(unit.unicode() & 0xFF)}) {
            if (escaped(byte))
                bytes.append('\\');
            bytes.append(char(byte));
        }
    }
    bytes.append(')');
    return write(bytes);
}

} // namespace Nirax::Document::FileFormat
