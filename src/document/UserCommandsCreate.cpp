// The commands that create documents, pictures for document lists, filters, and new layers, effects and masks.
#include "document/AdjustLayer.h"
#include "document/Adjustment.h"
#include "document/ArtisticLayer.h"
#include "document/DocumentClipboard.h"

#include "document/ChannelHelpers.h"
#include "document/LayerCombiner.h"
#include "document/LayerEffects.h"
#include "document/PhotoshopFilterManager.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"
#include "document/WorkSpaceFilter.h"

#include "base/Rounding.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/transfer/Transfer.h"
#include "platform/SystemLocations.h"
#include "settings/AppSettings.h"
#include "settings/ISettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaClassInfo>
#include <QPainter>

#include <cstring>

namespace Nirax::Document {

using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::ChannelSet;
using DataStorage::ChannelType;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;

namespace {

/// A workspace filter made through the meta type of the name; any other type registered under the name is refused
/// before it is built.
WorkSpaceFilter* newFilter(const QByteArray& typeName) {
    const QMetaType type = QMetaType::fromName(typeName);
    const QMetaObject* meta = type.isValid() ? type.metaObject() : nullptr;
    if (!meta || !meta->inherits(&WorkSpaceFilter::staticMetaObject))
        return nullptr;
    const bool byPointer = type.flags().testFlag(QMetaType::PointerToQObject);
    QObject* object = byPointer ? meta->newInstance() : static_cast<QObject*>(type.create());
    auto* filter = qobject_cast<WorkSpaceFilter*>(object);
    if (!filter)
        delete object;
    return filter;
}

constexpr int thumbnailSide = 256;
const ChannelSet grayAlpha{Channel::Gray, Channel::Alpha};

UserCommands::MessageHandler& messageHandler() {
    static UserCommands::MessageHandler handler;
    return handler;
}

UserCommands::GroupQuestion& groupQuestion() {
    static UserCommands::GroupQuestion question;
    return question;
}

int defaultResolution() {
    return applicationSettings().value("Units/ScreenResolution", 72).toInt();
}

/// The document facts written by every creating command: author, copyright, creation date and resolution.
shared_ptr<MetaData> documentMetadata(int xResolution, int yResolution, int unit) {
    shared_ptr<MetaData> metadata(new MetaData);
    QSettings settings = applicationSettings();
    QString author = settings.value("UserInfo/Author").toString();
    if (author.isEmpty())
        author = Locations::getRealUserName();
    const QString copyright = settings.value("UserInfo/Copyright").toString();
    MetaData* writable = metadata.rw();
    if (!author.isEmpty())
        writable->SetValue("/STD", "Author", author);
    if (!copyright.isEmpty())
        writable->SetValue("/STD", "Copyright", copyright);
    writable->SetValue("/STD", "CreationDate", QDateTime::currentDateTime());
    writable->SetValue("/STD", "XResolution", xResolution);
    writable->SetValue("/STD", "YResolution", yResolution);
    writable->SetValue("/STD", "ResolutionUnit", unit);
    return metadata;
}

/// Empties the list and gives it one new, unnamed document.
DocumentData* newSnapshot(snapshots_t& snapshots) {
    snapshots.list.clear();
    snapshots.active = -1;
    snapshots.list.push_back({DocumentData::ptr_t(new DocumentData), QString()});
    return snapshots.list.back().document.rw();
}

/// The transparent picture that a new layer starts with, so the scene graph need not render one.
void giveEmptyThumbnail(const Layer& layer, const ISize& canvas) {
    const ISize size = UserCommands::FitDocumentSizeToThumbnailSize(canvas, thumbnailSide);
    QImage image(std::max(1, size.width), std::max(1, size.height), QImage::Format_ARGB32);
    image.fill(0);
    layer.UpdateThumbnail(image, false, QString());
}

shared_ptr<LayerCombiner> normalCombiner() {
    return shared_ptr<LayerCombiner>(new LayerCombiner);
}

} // namespace

void UserCommands::SetMessageHandler(MessageHandler handler) {
    messageHandler() = std::move(handler);
}

void UserCommands::SetGroupQuestion(GroupQuestion question) {
    groupQuestion() = std::move(question);
}

void UserCommands::ShowCritical(const QString& title, const QString& text) {
    if (messageHandler())
        messageHandler()(title, text);
    else
        qCritical("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
}

UserCommands::eGroupAnswer UserCommands::AskGroupQuestion(const QString& text) {
    return groupQuestion() ? groupQuestion()(text) : AnswerCancel;
}

ISize UserCommands::FitDocumentSizeToThumbnailSize(const ISize& size, int side) {
    const int longer = size.height < size.width ? size.width : size.height;
    if (side == std::max(size.width, size.height) || longer <= 0)
        return size;
    const double scale = double(side) / longer;
    return {roundTo(size.width * scale), roundTo(size.height * scale)};
}

QPixmap UserCommands::PlaceThumbnailToCenter(const QImage& image, int side) {
    if (image.depth() != 32 || image.width() > side || image.height() > side || image.isNull())
        return {};
    QImage result;
    int x = 0, y = 0;
    if (image.width() == side && image.height() == side) {
        result = image.copy();
    } else {
        result = QImage(side, side, QImage::Format_ARGB32);
        result.fill(0x00FFFFFFu);
        x = (side - image.width()) / 2;
        y = (side - image.height()) / 2;
        const std::size_t rowBytes = std::size_t(image.width()) * 4;
        for (int row = 0; row < image.height(); ++row)
            std::memcpy(result.scanLine(y + row) + std::size_t(x) * 4, image.constScanLine(row), rowBytes);
    }
    QPainter painter(&result);
    painter.setPen(QPen(Qt::darkGray, 1));
    const QRect outline(QPoint(x, y), QPoint(x + image.width() - 2, y + image.height() - 2));
    painter.drawRects(&outline, 1);
    painter.end();
    return QPixmap::fromImage(result);
}

QPixmap UserCommands::ConstructThumbnail(const QImage& image, int side) {
    QImage result(side, side, QImage::Format_ARGB32);
    result.fill(0x00FFFFFFu);
    if (!image.isNull()) {
        static const char* const checker[] = {"4 4 2 1", " \tc #C0C0C0", ".\tc #FFFFFF", "  ..",
                                              "  ..",    "..  ",         "..  "};
        const int x = (side - image.width()) / 2, y = (side - image.height()) / 2;
        QPainter painter(&result);
        painter.fillRect(QRect(QPoint(x, y), QPoint(x + image.width() - 1, y + image.height() - 1)),
                         QBrush(QPixmap(checker)));
        painter.drawImage(x, y, image);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.drawRect(QRect(QPoint(x, y), QPoint(x + image.width() - 2, y + image.height() - 2)));
    }
    return QPixmap::fromImage(result);
}

SmartPtr<WorkSpaceFilter> UserCommands::CreateFilter(WorkSpace* workspace, const QString& name, ISettings* settings,
                                                     bool silence) {
    WorkSpaceFilter* filter = nullptr;
    if (const auto& manager = AdobeIFace::photoshopFilterManager) {
        if (const std::optional<AdobeIFace::FilterDescriptor> plugin = manager->FindFilter(name)) {
            filter = newFilter("PhotoshopFilterType");
            if (filter) {
                filter->setProperty("PhotoshopFilterName", plugin->name);
                QMetaObject::invokeMethod(filter, "SetFilterUniqueId", Qt::DirectConnection,
                                          Q_ARG(int, plugin->uniqueId));
            }
        }
    }
    if (!filter) {
        if (name.isEmpty())
            return {};
        filter = newFilter(name.toLocal8Bit());
    }
    if (!filter)
        return {};
    SmartPtr<WorkSpaceFilter> result(filter);
    filter->SetSilence(silence);
    if (const QString refusal = filter->IncompatibilityText(workspace); !refusal.isEmpty()) {
        ShowCritical(filter->Name(), refusal);
        return {};
    }
    if (settings) {
        settings->beginGroup(filter->FilterName());
        filter->RestoreParameters(*settings, silence);
        settings->endGroup();
    }
    return result;
}

RasterLayer* UserCommands::CreateDocument(snapshots_t& snapshots, PlanePtr& plane, const QImage& thumbnail, int dpi) {
    if (dpi < 1)
        dpi = defaultResolution();
    DocumentData* document = newSnapshot(snapshots);
    if (!plane)
        return nullptr;
    PixelPlane* pixels = plane.exclusiveData();
    if (!pixels->hasChannel(Channel::Alpha)) {
        pixels->addChannel(Channel::Alpha, pixels->colorChannelType());
        FillFull(*pixels->channelReadWrite(Channel::Alpha));
    }
    document->SetChannelSet(pixels->channelSet(ChannelFilter::ColorAndAuxiliary));
    document->SetChannelType(pixels->colorChannelType());
    document->SetProfile(pixels->profile());
    document->SetSize(pixels->size());

    auto* raster = new RasterLayer;
    Layer::ptr_t layer(raster);
    raster->SetName(QCoreApplication::translate("Document", "Layer %1").arg(1));
    raster->SetBlendChannels(document->ChannelSet());
    raster->SetPlane(plane);
    raster->SetCombiner(normalCombiner());
    document->internalAddLayer(layer, 0, 0, InsertBefore);
    document->SetMetaData(documentMetadata(dpi, dpi, 2));
    if (!thumbnail.isNull()) {
        document->UpdateThumbnail(eThumbnailType::Content, 0, thumbnail, QString());
        document->UpdateThumbnail(eThumbnailType::Content, raster->Id(), thumbnail, QString());
    }
    return raster;
}

namespace {

/// The resolution of the source's "/STD" section when it has all three values, else the default.
shared_ptr<MetaData> metadataAfter(const DocumentData& source) {
    const shared_ptr<MetaDataSection>& section = source.MetaData_GetSection("/STD");
    if (section && section->IsExistValue("XResolution") && section->IsExistValue("YResolution")
        && section->IsExistValue("ResolutionUnit"))
        return documentMetadata(section->GetValue("XResolution").toInt(), section->GetValue("YResolution").toInt(),
                                section->GetValue("ResolutionUnit").toInt());
    const int dpi = defaultResolution();
    return documentMetadata(dpi, dpi, 2);
}

} // namespace

bool UserCommands::CreateDocument(snapshots_t& snapshots, const QMimeData* data) {
    const DataCursor* cursor = CursorOf(data);
    if (!cursor || cursor->layers.effectsSelected || !cursor->document)
        return false;
    const DocumentData& source = *cursor->document;
    const ChannelSet color = cursor->channels.filter(ChannelFilter::Color);
    ChannelSet channels = source.ChannelSet();
    ChannelType type = source.Type();
    DataStorage::ProfilePtr profile = source.Profile();
    if (color.count() == 1 && source.ChannelSet().filter(ChannelFilter::Color).count() != 1) {
        channels = grayAlpha;
        profile = {};
    } else if (color.empty()) {
        const ChannelSet special = cursor->channels;
        if (!special.hasChannel(Channel::Alpha) && !special.hasChannel(Channel::Mask)
            && !special.hasChannel(Channel::Selection))
            return false;
        channels = grayAlpha;
        profile = {};
        type = special.hasChannel(Channel::Alpha) ? source.Type() : ChannelType::UInt8;
    }
    DocumentData* document = newSnapshot(snapshots);
    document->SetChannelSet(channels);
    document->SetChannelType(type);
    document->SetProfile(profile);
    const shared_ptr<Selection>& selection = source.GetSelection(cursor->selectionId, true);
    document->SetSize(selection ? selection->OpacityBounds().size() : source.Size());
    document->SetMetaData(metadataAfter(source));

    WorkSpace workspace;
    workspace.SetScratchDocuments(snapshots);
    workspace.BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Paste"), QString(), BusyCommand);
    if (!PasteFromMimeData(&workspace, data, false)) {
        workspace.Rollback();
        return false;
    }
    workspace.Commit();
    snapshots.list.front().document = workspace.Document();
    return true;
}

bool UserCommands::CreateDocument(snapshots_t& snapshots, const DocumentData::ptr_t& source, const ActiveLayers& layers,
                                  const QString& name) {
    if (!source)
        return false;
    ChannelSet channels = source->ChannelSet();
    ChannelType type = source->Type();
    DataStorage::ProfilePtr profile = source->Profile();
    if (channels.filter(ChannelFilter::Color).empty()) {
        if (!channels.hasChannel(Channel::Alpha) && !channels.hasChannel(Channel::Mask)
            && !channels.hasChannel(Channel::Selection))
            return false;
        type = channels.hasChannel(Channel::Alpha) ? type : ChannelType::UInt8;
        channels = grayAlpha;
        profile = {};
    }
    DocumentData* document = newSnapshot(snapshots);
    document->SetChannelSet(channels);
    document->SetChannelType(type);
    document->SetProfile(profile);
    document->SetSize(source->Size());
    document->SetMetaData(metadataAfter(*source));

    WorkSpace workspace;
    workspace.SetScratchDocuments(snapshots);
    workspace.BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Duplicate"), QString(), BusyCommand);
    workspace.Duplicate(source, layers, {0, 0});
    const ActiveLayers& active = workspace.GetActiveLayers();
    if (!name.isEmpty() && active.ids.size() == 1 && active.ids.front() != 0)
        workspace.SetLayerName(active.ids.front(), name);
    workspace.Commit();
    snapshots.list.front().document = workspace.Document();
    return true;
}

void UserCommands::InsertionPoint(const DocumentData& document, const ActiveLayers& layers, bool enterGroup,
                                  unsigned& parent, unsigned& anchor) {
    parent = anchor = 0;
    const unsigned first = layers.ids.empty() ? 0 : layers.ids.front();
    const Layer::ptr_t& layer = document.GetLayer(first);
    if (!layer)
        return;
    LayerLocks inherited, own;
    const LayerGroup* group = document.DetailLayerLocks(first, inherited, own);
    if (enterGroup && layer->LayerType() == eLayerType::Group && !((inherited | own) & eLayerLocks::All)) {
        parent = first;
        return;
    }
    if (group && !(inherited & eLayerLocks::All)) {
        parent = group->Id();
        anchor = first;
    }
}

namespace {

/// Adds a new layer in one transaction at the insertion point, as the single active layer.
unsigned addNewLayer(WorkSpace* workspace, Layer::ptr_t& layer, const QString& text, unsigned parent, unsigned anchor,
                     eInsertMode mode) {
    workspace->BeginTransaction(text, QString(), BusyCommand);
    const unsigned id = workspace->internalAddLayer(layer, true, parent, anchor, mode);
    workspace->Commit();
    return id;
}

} // namespace

unsigned UserCommands::CreateRasterLayer(WorkSpace* workspace, const ActiveLayers& layers, eInsertMode mode) {
    if (!workspace || !workspace->Document())
        return 0;
    const DocumentData& document = *workspace->Document();
    auto* raster = new RasterLayer;
    Layer::ptr_t layer(raster);
    raster->SetName(workspace->NextLayerName(eLayerType::Raster));
    raster->SetBlendChannels(document.ChannelSet());
    raster->SetCombiner(normalCombiner());
    raster->SetOpacityBounds(IRect(0, 0, 0, 0), true);
    giveEmptyThumbnail(*raster, document.Size());
    unsigned parent = 0, anchor = 0;
    InsertionPoint(document, layers, true, parent, anchor);
    return addNewLayer(workspace, layer, QT_TRANSLATE_NOOP("UndoRedo", "New Layer"), parent, anchor, mode);
}

unsigned UserCommands::CreateArtisticLayer(WorkSpace* workspace, const ActiveLayers& layers, eInsertMode mode) {
    if (!workspace || !workspace->Document())
        return 0;
    const DocumentData& document = *workspace->Document();
    auto* artistic = new ArtisticLayer;
    Layer::ptr_t layer(artistic);
    artistic->SetName(workspace->NextLayerName(eLayerType::Artistic));
    artistic->SetDataHolder(ArtisticLayer::DataHolderPtr(new ArtisticLayer::sDataHolder));
    artistic->SetBlendChannels(document.ChannelSet());
    artistic->SetCombiner(normalCombiner());
    artistic->SetOpacityBounds(IRect(0, 0, 0, 0), true);
    giveEmptyThumbnail(*artistic, document.Size());
    unsigned parent = 0, anchor = 0;
    InsertionPoint(document, layers, true, parent, anchor);
    return addNewLayer(workspace, layer, QT_TRANSLATE_NOOP("UndoRedo", "New Artistic"), parent, anchor, mode);
}

unsigned UserCommands::CreateAdjustLayer(WorkSpace* workspace, const ActiveLayers& layers, int kind, eInsertMode mode) {
    if (!workspace || !workspace->Document())
        return 0;
    Adjustment* made = Adjustment::Create(kind);
    if (!made)
        return 0;
    const shared_ptr<Adjustment> adjustment(made);
    const DocumentData& document = *workspace->Document();
    auto* adjust = new AdjustLayer;
    Layer::ptr_t layer(adjust);
    adjust->SetName(QStringLiteral(" %1 %2").arg(adjustment->Name(), workspace->NextLayerName(eLayerType::Adjust)));
    adjust->SetAdjustment(adjustment);
    adjust->SetOpacityBounds(IRect(0, 0, 0, 0), true);
    ChannelSet blend = document.ChannelSet();
    if (const shared_ptr<Selection>& selection = document.GetSelection(workspace->ActiveSelection(), true)) {
        ChannelPtr mask(new DataChannel(document.Size(), ChannelType::UInt8));
        CopyChannel(*mask.exclusiveData(), *selection->Raster(), selection->Offset());
        adjust->SetMask(mask);
        adjust->SetMaskLinked(true);
        blend.add(Channel::Mask);
    }
    adjust->SetBlendChannels(blend);
    adjust->SetCombiner(normalCombiner());
    giveEmptyThumbnail(*adjust, document.Size());
    const QString text =
        QStringLiteral("%1{TT1}%2{TC1}Adjustments{/TT1}")
            .arg(QStringLiteral("New Layer \"%1\""), Detail::ClassInfo(adjustment->metaObject(), "AdjustmentName"));
    unsigned parent = 0, anchor = 0;
    InsertionPoint(document, layers, true, parent, anchor);
    return addNewLayer(workspace, layer, text, parent, anchor, mode);
}

unsigned UserCommands::CreateGroupLayer(WorkSpace* workspace, const ActiveLayers& layers, eInsertMode mode,
                                        bool groupActive) {
    if (!workspace || !workspace->Document())
        return 0;
    const DocumentData& document = *workspace->Document();
    unsigned parent = 0, anchor = 0;
    InsertionPoint(document, layers, false, parent, anchor);
    auto* group = new LayerGroup;
    Layer::ptr_t layer(group);
    group->SetName(workspace->NextLayerName(eLayerType::Group));
    group->SetBlendChannels(document.ChannelSet());
    auto* combiner = new LayerCombiner;
    combiner->SetMode(LayerCombiner::eMode::PassThrough);
    group->SetCombiner(shared_ptr<LayerCombiner>(combiner));
    group->SetOpacityBounds(IRect(0, 0, 0, 0), true);
    const ActiveLayers moved = layers.ids.size() > 1 || groupActive ? layers : ActiveLayers();
    workspace->BeginTransaction(groupActive ? QT_TRANSLATE_NOOP("UndoRedo", "Group Layers")
                                            : QT_TRANSLATE_NOOP("UndoRedo", "New Group"),
                                QString(), BusyCommand);
    const unsigned id = workspace->internalAddLayer(layer, true, parent, anchor, mode);
    if (id && !moved.ids.empty())
        workspace->MoveLayer(moved, id, 0, InsertBefore);
    workspace->Commit();
    return id;
}

bool UserCommands::CreateLayerEffect(WorkSpace* workspace, const ActiveLayers& layers, int kind, int index) {
    if (!workspace || !workspace->Document() || layers.ids.size() != 1 || layers.ids.front() == 0)
        return false;
    const unsigned id = layers.ids.front();
    const Layer::ptr_t& layer = workspace->Document()->GetLayer(id);
    if (!layer)
        return false;
    for (const shared_ptr<LayerEffect>& effect : layer->GetEffects())
        if (effect && int(effect->GetLayerEffectType()) == kind)
            return false;
    const shared_ptr<LayerEffect> effect = Nirax::Document::CreateLayerEffect(kind);
    if (!effect)
        return false;
    const QString text =
        QStringLiteral("%1{TT1}%2{TC1}LayerEffects{/TT1}")
            .arg(QStringLiteral("Add Layer Effect \"%1\""), Detail::ClassInfo(effect->metaObject(), "EffectName"));
    workspace->BeginTransaction(text, QString(), BusyCommand);
    workspace->AddLayerEffect(id, effect, index);
    workspace->Commit();
    return true;
}

void UserCommands::CreateLayerMask(WorkSpace* workspace, const ActiveLayers& layers, bool fromSelection, bool inverted,
                                   bool activate) {
    if (!workspace || !workspace->Document() || layers.ids.size() != 1)
        return;
    const unsigned id = layers.ids.front();
    const DocumentData& document = *workspace->Document();
    if (!document.GetLayer(id))
        return;
    const shared_ptr<Selection>& selection = document.GetSelection(workspace->ActiveSelection(), true);
    fromSelection = fromSelection && selection;
    ChannelPtr mask(new DataChannel(document.Size(), ChannelType::UInt8));
    DataChannel& channel = *mask.exclusiveData();
    if (fromSelection) {
        CopyChannel(channel, *selection->Raster(), selection->Offset());
        if (inverted)
            if (const DataStorage::KernelPtr kernel =
                    DataStorage::GetDataProcessing_invert(ChannelType::UInt8, ChannelType::UInt8))
                DataStorage::DataProcessing(*kernel, {&channel, IRegion(channel.rect())}, {&channel, {}}, nullptr);
    } else if (!inverted) {
        FillFull(channel);
    }
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "New Layer Mask"), QString(), BusyCommand);
    if (fromSelection)
        workspace->SetActiveSelection(0);
    workspace->SetLayerMask(id, mask, {0, 0}, activate);
    workspace->SetLayerMaskLinked(id, true);
    workspace->Commit();
}

void UserCommands::ApplyLayerMask(WorkSpace* workspace, const ActiveLayers& layers) {
    if (!workspace || !workspace->Document())
        return;
    workspace->BeginTransaction(QT_TRANSLATE_NOOP("UndoRedo", "Apply Layer Mask"), QString(), BusyCommand);
    workspace->ApplyLayerMask(layers);
    workspace->Commit();
}

} // namespace Nirax::Document
