#include "fileformat/psd/text/EngineData.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/text/Descriptor.h"

#include <gtest/gtest.h>

using namespace Nirax::Document::FileFormat;

namespace {

/// The dictionary that the text after "<<" makes.
PContainerNode parsed(const QByteArray& body) {
    const QByteArray bytes = "<<" + body + "\n>>";
    MemoryReadWrite reader(bigEndian, bytes);
    PContainerNode root;
    EPSParser(&reader, quint32(bytes.size())).GetTree("Root", root);
    return root.GetSubContainer("Root");
}

QByteArray generated(const PContainerNode& root) {
    MemoryReadWrite writer(bigEndian);
    const quint32 written = EPSGenerator(&writer).WriteRootContainer(root);
    EXPECT_EQ(written, quint32(writer.Bytes().size()));
    return writer.Bytes();
}

TEST(EngineData, ValuesKeysAndArrays) {
    struct Case {
        QByteArray input;
        QByteArray key;
        QVariantList values;
    };
    const Case cases[] = {
        {"/N 1.0 ", "N", {1.0f}},
        {"/N 1 ", "N", {1}},
        {"/N -1 ", "N", {-1}},
        {"/N true ", "N", {true}},
        {"/N Foo ", "N", {QByteArray("Foo")}},
        {"/N 5]\n", "N", {QByteArray("5]")}},
        {"/A [ 1 2 3 ]", "A", {1, 2, 3}},
        {"/A\t[\r1  2\n]", "A", {1, 2}},
        {"/A 1 /B 2 3 ", "B", {3}},
    };
    for (const Case& c : cases) {
        const PDataNode node = parsed(c.input).GetDataNode(c.key);
        ASSERT_EQ(node.ValueCount(), c.values.size()) << c.input.constData();
        for (int i = 0; i < node.ValueCount(); ++i) {
            EXPECT_EQ(node.GetValue(i).typeId(), c.values[i].typeId()) << c.input.constData();
            EXPECT_EQ(node.GetValue(i), c.values[i]) << c.input.constData();
        }
    }
    EXPECT_EQ(parsed("/A 1 /B 2 3 ").GetDataNode("A").GetValue(), 1);
    const PContainerNode empty = parsed("/A [ ]");
    EXPECT_TRUE(empty.GetDataNode("A").IsEmpty());
    EXPECT_TRUE(empty.GetSubContainer("A").IsEmpty());

    const PContainerNode dictionaries = parsed("/A [ << /X 1 >> << /X 2 >> ] /D << /E << /F 4 >> >>");
    EXPECT_EQ(dictionaries.GetSubContainer("A").GetSubContainer("[1]").GetDataNode("X").GetValue(), 2);
    EXPECT_EQ(dictionaries.FindContainer("D/E").GetDataNode("F").GetValue(), 4);

    // A missing ">>" still gives the dictionary; a string without its mark gives nothing.
    EXPECT_EQ(parsed("/N 7 /M << /K 1 ").GetDataNode("N").GetValue(), 7);
    EXPECT_TRUE(parsed("/S (ab) ").GetDataNode("S").IsEmpty());
}

TEST(EngineData, StringsEscapeTheirBytesOneByOne) {
    // ")" then A, as the format writes it.
    const QByteArray close("/S (\xFE\xFF\x00\x5C\x29\x00\x41) ", 13);
    EXPECT_EQ(parsed(close).GetDataNode("S").GetValue().toString(), ")A");

    // Code units whose high or low byte is one of the three: each must come back.
    const QString text = QStringLiteral("(a)\\b") + QChar(0x305C) + QChar(0x2900) + QChar(0x5C28) + QChar(0x28);
    PContainerNode root;
    root.AddNode(PDataNode("S", text));
    const QByteArray bytes = generated(root);
    EXPECT_TRUE(bytes.contains(QByteArray("\x30\x5C\x5C", 3))) << "U+305C escapes its low byte";
    EXPECT_TRUE(bytes.contains(QByteArray("\x5C\x29\x00", 3))) << "U+2900 escapes its high byte";
    MemoryReadWrite reader(bigEndian, bytes);
    PContainerNode back;
    EPSParser(&reader, quint32(bytes.size())).GetTree("R", back);
    EXPECT_EQ(back.GetSubContainer("R").GetDataNode("S").GetValue().toString(), text);

    PContainerNode emptyText;
    emptyText.AddNode(PDataNode("E", QString()));
    EXPECT_TRUE(generated(emptyText).contains(QByteArray("(\xFE\xFF)", 4)));
}

TEST(EngineData, GeneratorLayout) {
    PContainerNode root;
    PContainerNode engine("EngineDict");
    engine.AddNode(PDataNode("AntiAlias", 4));
    PDataNode lengths("RunLengthArray", 5);
    lengths.AddValue(1);
    lengths.SetAttribute("Type", QString("Array"));
    engine.AddNode(lengths);
    PContainerNode editor("Editor");
    editor.AddNode(PDataNode("Text", QStringLiteral("Hi")));
    engine.AddNode(editor);
    root.AddNode(engine);
    const QByteArray expected = QByteArray("<<\n\t/EngineDict\n\t<<\n\t\t/AntiAlias 4\n\t\t/RunLengthArray [ 5 1 ]\n"
                                           "\t\t/Editor\n\t\t<<\n\t\t\t/Text (\xFE\xFF")
                                + QByteArray("\x00H\x00i", 4) + ")\n\t\t>>\n\t>>\n>>\n";
    EXPECT_EQ(generated(root), expected);

    PContainerNode half;
    half.AddNode(PDataNode("A", 0.5));
    EXPECT_EQ(generated(half), QByteArray("<<\n\t/A .5\n>>\n"));

    // Deep trees indent past the first tab buffer.
    PContainerNode deep;
    PContainerNode inner = deep;
    for (int i = 0; i < 25; ++i) {
        PContainerNode child("C");
        inner.AddNode(child);
        inner = child;
    }
    inner.AddNode(PDataNode("Z", 1));
    EXPECT_TRUE(generated(deep).contains(QByteArray(25, '\t') + "/Z 1\n"));
}

TEST(EngineData, RealNumbers) {
    const std::pair<double, const char*> cases[] = {
        {12, "12.0"},    {0, "0.0"},   {-3, "-3.0"},   {0.5, ".5"},    {0.01, ".01"},
        {0.583, ".583"}, {1.2, "1.2"}, {1.33, "1.33"}, {-0.5, "-0.5"}, {0.00004, "0.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(EPSGenerator::RealText(value), QByteArray(text)) << value;
    EXPECT_EQ(EPSGenerator::RealText(qInf()), QByteArray("inf.0"));
}

TEST(EngineData, DamagedDataAddsNothing) {
    // Nesting past the limit, and a text cut off inside a string.
    const QByteArray deep = QByteArray(2000, '<');
    for (const QByteArray& bytes : {deep, QByteArray("<< /T (\xFE\xFF\x00", 10)}) {
        MemoryReadWrite reader(bigEndian, bytes);
        PContainerNode root;
        EXPECT_THROW(EPSParser(&reader, quint32(bytes.size())).GetTree("R", root), FileFormatError);
        EXPECT_TRUE(root.IsEmpty());
    }
}

QByteArray written(const PContainerNode& descriptor) {
    MemoryReadWrite writer(bigEndian);
    const quint64 count = DescriptorWriter(writer).WriteDescriptor(descriptor);
    EXPECT_EQ(count, quint64(writer.Bytes().size()));
    return writer.Bytes();
}

TEST(Descriptor, IdentifiersAndItemsAsWritten) {
    // Class ids end with a zero byte when long; keys do not.
    PContainerNode gridding("textGridding");
    EXPECT_EQ(written(gridding).mid(6, 4 + 13), QByteArray("\0\0\0\x0DtextGridding\0", 17));
    PContainerNode text("Txt");
    PDataNode letters("textGridding", QStringLiteral("ab"));
    letters.SetAttribute("Type", fourCC("TEXT"));
    text.AddNode(letters);
    const QByteArray bytes = written(text);
    EXPECT_EQ(bytes.mid(6, 8), QByteArray("\0\0\0\0Txt ", 8));
    EXPECT_EQ(bytes.mid(18), QByteArray("\0\0\0\x0CtextGriddingTEXT\0\0\0\x03\0a\0b\0\0", 30));

    // What the reader makes of it: the space stays, the terminating zero goes.
    MemoryReadWrite reader(bigEndian, bytes);
    PContainerNode parent;
    DescriptorReader(reader).ReadDescriptor(parent);
    EXPECT_EQ(parent.GetSubContainer("Txt ").GetDataNode("textGridding").GetValue().toString(), "ab");
}

TEST(Descriptor, ReadingDropsZerosOfCountedIdentifiersAndKeepsWideValues) {
    MemoryReadWrite writer(bigEndian);
    writer.WriteLong(0); // class name
    writer.WriteLong(4);
    writer.Write(QByteArray("ab\0c", 4));
    writer.WriteLong(3);
    const auto item = [&](const char* key, const char* type) {
        writer.WriteLong(0);
        writer.Write(key);
        writer.Write(type);
    };
    item("long", "long");
    writer.WriteLong(0xFFFFFFFF);
    item("bool", "bool");
    writer.PutChar(2);
    item("Ornt", "enum");
    writer.WriteLong(0);
    writer.Write("Ornt");
    writer.WriteLong(0);
    writer.Write("Hrzn");
    MemoryReadWrite reader(bigEndian, writer.Bytes());
    PContainerNode parent;
    DescriptorReader(reader).ReadDescriptor(parent);
    const PContainerNode descriptor = parent.GetSubContainer("abc");
    EXPECT_EQ(descriptor.GetDataNode("long").GetValue(), QVariant(4294967295u));
    EXPECT_EQ(descriptor.GetDataNode("bool").GetValue(), 2);
    EXPECT_EQ(descriptor.FindContainer("Ornt").GetDataNode("Ornt").GetValue().toByteArray(), "Hrzn");
}

} // namespace
