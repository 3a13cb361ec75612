#include "document/UndoRedo.h"

#include <QCoreApplication>

namespace Nirax::Document {

namespace {

const QString userTag = QStringLiteral("{UT}");
const QString contextMark = QStringLiteral("{TC}");
const char* const defaultContext = "UndoRedo";

} // namespace

QString UndoRedo::DataHolder::ParseInfoText(const QString& text, bool display) {
    if (text.isEmpty())
        return {};
    const qsizetype at = text.indexOf(userTag);
    if (at < 0)
        return display ? text : QString();
    return display ? text.left(at) : text.mid(at + userTag.size());
}

void UndoRedo::DataHolder::ClearUserTag() {
    const qsizetype at = text.indexOf(userTag);
    if (at < 0)
        return;
    const qsizetype next = text.indexOf(QLatin1Char('{'), at + userTag.size());
    text.remove(at, (next < 0 ? text.size() : next) - at);
}

void UndoRedo::swap(UndoRedo& other) noexcept {
    std::swap(id, other.id);
    name.swap(other.name);
    std::swap(syncMode, other.syncMode);
    std::swap(initialDocument, other.initialDocument);
    entries.swap(other.entries);
    std::swap(position, other.position);
    savedTree.swap(other.savedTree);
    std::swap(savedPosition, other.savedPosition);
}

SmartPtr<UndoRedo> UndoRedo::CloneTree() const {
    SmartPtr<UndoRedo> copy = makeSmart<UndoRedo>(*this);
    for (DataHolder& entry : copy->entries)
        if (entry.group)
            entry.group = entry.group->CloneTree();
    return copy;
}

bool UndoRedo::SetPosition(int value) {
    if (value == position)
        return true;
    if (value < -1 || value >= int(entries.size()))
        return false;
    position = value;
    return true;
}

const UndoRedo* UndoRedo::FindGroup(int groupId) const {
    if (id == groupId)
        return this;
    for (const DataHolder& entry : entries)
        if (entry.group)
            if (const UndoRedo* found = entry.group->FindGroup(groupId))
                return found;
    return nullptr;
}

UndoRedo* UndoRedo::GetParent(const UndoRedo* group, int& index) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SmartPtr<UndoRedo>& nested = entries[i].group;
        if (!nested)
            continue;
        if (nested.get() == group) {
            index = int(i);
            return const_cast<UndoRedo*>(this);
        }
        if (UndoRedo* found = nested->GetParent(group, index))
            return found;
    }
    return nullptr;
}

int UndoRedo::NestedIndex(const UndoRedo* group) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].group.get() == group)
            return int(i);
    return -1;
}

bool UndoRedo::ParseTranslate(const QString& marked, QString& context, QString& source, int block) {
    if (marked.isEmpty()) {
        source = QString();
        context = QString::fromLatin1(defaultContext);
        return false;
    }
    if (block < 1) {
        const qsizetype open = marked.indexOf(QStringLiteral("{TT1}"));
        const QString main = open < 0 ? marked : marked.left(open);
        if (const qsizetype mark = main.indexOf(contextMark); mark >= 0) {
            source = main.left(mark);
            context = main.mid(mark + contextMark.size());
        } else {
            source = main;
            context = QString::fromLatin1(defaultContext);
        }
        return true;
    }
    const QString open = QStringLiteral("{TT%1}").arg(block), close = QStringLiteral("{/TT%1}").arg(block);
    const QString blockContext = QStringLiteral("{TC%1}").arg(block);
    const qsizetype start = marked.indexOf(open), end = marked.indexOf(close);
    if (start < 0 || end < 0)
        return false;
    const qsizetype from = start + 5; // block numbers are single digits
    const QString text = end > from ? marked.mid(from, end - from) : QString();
    if (const qsizetype mark = text.indexOf(blockContext); mark >= 0) {
        source = text.left(mark);
        context = text.mid(mark + 5);
    } else {
        source = text;
        context = QString::fromLatin1(defaultContext);
    }
    return true;
}

QString UndoRedo::Translate(const QString& marked) {
    QString context, source;
    ParseTranslate(marked, context, source, 0);
    QString result = QCoreApplication::translate(context.toLocal8Bit().constData(), source.toLocal8Bit().constData());
    if (result.contains(QStringLiteral("%1")) && ParseTranslate(marked, context, source, 1))
        result = result.arg(
            QCoreApplication::translate(context.toLocal8Bit().constData(), source.toLocal8Bit().constData()));
    return result;
}

} // namespace Nirax::Document
