#include "document/WorkSpaceFilter.h"

#include "document/UndoRedo.h"
#include "document/WorkSpace.h"

#include <QCoreApplication>
#include <QMetaClassInfo>

namespace Nirax::Document {

namespace Detail {

QString ClassInfo(const QMetaObject* meta, const char* key) {
    const int index = meta->indexOfClassInfo(key);
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

QString TranslatedClassInfo(const QMetaObject* meta, const char* key) {
    const QString value = ClassInfo(meta, key);
    if (value.isEmpty())
        return {};
    QString context, source;
    UndoRedo::ParseTranslate(value, context, source, 0);
    return QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
}

} // namespace Detail

namespace {

QString lastComponent(const QString& name) {
    const qsizetype colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

QString describedIn(const QMetaObject* meta, const char* key, const char* context) {
    const QString value = Detail::ClassInfo(meta, key);
    return value.isEmpty() ? QString() : QCoreApplication::translate(context, value.toUtf8().constData());
}

} // namespace

WorkSpaceFilter::WorkSpaceFilter() = default;

WorkSpaceFilter::~WorkSpaceFilter() = default;

QString WorkSpaceFilter::ClassName() const {
    return QString::fromLatin1(metaObject()->className());
}

QString WorkSpaceFilter::FilterName() const {
    return lastComponent(ClassName());
}

QString WorkSpaceFilter::IncompatibilityText(const Nirax::Document::WorkSpace* workspace) const {
    if (!workspace)
        return QCoreApplication::translate("DocumentFilters", "Work Space not defined");
    if (workspace->IsInTransaction())
        return QCoreApplication::translate("DocumentFilters", "Work Space in transaction");
    return {};
}

void WorkSpaceFilter::SaveParameters(ISettings&, bool) const {}

void WorkSpaceFilter::RestoreParameters(ISettings&, bool) {}

void WorkSpaceFilter::OnKeyPress(unsigned, Qt::KeyboardModifiers, bool, bool&, unsigned long) {}

void WorkSpaceFilter::OnKeyRelease(unsigned, Qt::KeyboardModifiers, bool, bool&, unsigned long) {}

QString WorkSpaceFilter::Name() const {
    if (Detail::ClassInfo(metaObject(), "FilterName") == QLatin1String("PhotoshopFilter"))
        return property("PhotoshopFilterName").toString();
    return Detail::TranslatedClassInfo(metaObject(), "FilterName");
}

QString WorkSpaceFilter::Description() const {
    return describedIn(metaObject(), "FilterDescription", "DocumentFilters");
}

QString WorkSpaceFilter::IconName() const {
    return Detail::ClassInfo(metaObject(), "FilterIcon");
}

WorkSpaceTool::WorkSpaceTool() = default;

WorkSpaceTool::~WorkSpaceTool() = default;

void WorkSpaceTool::SaveParameters(ISettings&) const {}

void WorkSpaceTool::RestoreParameters(ISettings&) {}

void WorkSpaceTool::OnEnterEvent(const IPoint&) {
    UpdateCursor(CursorRefresh);
}

void WorkSpaceTool::OnLeaveEvent(const IPoint&) {
    UpdateCursor(CursorHide);
}

void WorkSpaceTool::OnMousePress(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                 unsigned long, const DataView::TabletInfo*) {}

void WorkSpaceTool::OnMouseRelease(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                   unsigned long, const DataView::TabletInfo*) {}

void WorkSpaceTool::OnMouseDblClick(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                                    unsigned long, const DataView::TabletInfo*) {}

void WorkSpaceTool::OnMouseMove(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, bool&, unsigned long,
                                const DataView::TabletInfo*) {}

void WorkSpaceTool::OnMouseWheel(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, int, Qt::Orientation, bool&,
                                 unsigned long) {}

void WorkSpaceTool::OnKeyPress(unsigned, Qt::KeyboardModifiers, bool, bool&, unsigned long) {}

void WorkSpaceTool::OnKeyRelease(unsigned, Qt::KeyboardModifiers, bool, bool&, unsigned long) {}

bool WorkSpaceTool::CanSnap() const {
    return m_installation.adapter && m_installation.adapter->CanSnap();
}

QString WorkSpaceTool::GroupName() const {
    return lastComponent(QString::fromLatin1(metaObject()->className()));
}

QString WorkSpaceTool::Name() const {
    return Detail::TranslatedClassInfo(metaObject(), "ToolName");
}

QString WorkSpaceTool::Description() const {
    return describedIn(metaObject(), "ToolDescription", "DocumentTools");
}

QString WorkSpaceTool::IconName() const {
    return Detail::ClassInfo(metaObject(), "ToolIcon");
}

bool WorkSpaceTool::IsToolCursorVisible() const {
    return m_installation.adapter && m_installation.adapter->IsToolCursorVisible();
}

void WorkSpaceTool::SetSnapPoints(const std::vector<DPoint>& points) {
    if (m_installation.adapter)
        m_installation.adapter->SetSnapPoints(points);
}

DPoint WorkSpaceTool::SnapToGuides(const DPoint& point) const {
    return m_installation.HasImageWindow() ? m_installation.adapter->SnapToGuides(point) : DPoint{};
}

DPoint WorkSpaceTool::SnapToGuides(const DRect& rect) const {
    return m_installation.HasImageWindow() ? m_installation.adapter->SnapToGuides(rect) : DPoint{};
}

DPoint WorkSpaceTool::SnapToGuides(const std::vector<DPoint>& points) const {
    return m_installation.HasImageWindow() ? m_installation.adapter->SnapToGuides(points) : DPoint{};
}

void WorkSpaceTool::BeginSnapping() {
    if (m_installation.adapter)
        m_installation.adapter->BeginSnapping();
}

void WorkSpaceTool::EndSnapping() {
    if (m_installation.adapter)
        m_installation.adapter->EndSnapping();
}

void WorkSpaceTool::ResetSnapShift() {
    if (m_installation.adapter)
        m_installation.adapter->ResetSnapShift();
}

void WorkSpaceTool::CreateSnapShift(int wheelDelta, bool preferX) {
    if (m_installation.adapter)
        m_installation.adapter->CreateSnapShift(wheelDelta, preferX);
}

} // namespace Nirax::Document
