#include "datastorage/color/ProfileRegistry.h"

#include "cmm/GammaTable.h"
#include "platform/MonitorProfile.h"

#include <QGuiApplication>

#include <utility>

namespace Nirax::DataStorage {

using namespace CMM;

namespace {

constexpr char grayName[] = "*Gray22";
constexpr char rgbName[] = "*sRGB";
constexpr char cmykName[] = "*CMYK";
constexpr char labName[] = "*Lab";
constexpr char screenPrefix[] = "*SCREEN";
constexpr char firstScreenName[] = "*SCREEN0";

/// With more entries than this, loading a file first drops the unused ones.
constexpr std::size_t roomyEntryCount = 100;

Q_GLOBAL_STATIC(cManagerCMM_Profile, processRegistry)

/// Despite its name the exponent is 2.0, and stored grey pictures rely on it.
cProfile::ptr_t defaultGrayProfile(const sCIExyY& white) {
    constexpr cGammaTable::Parameters exponent{2.0f};
    cGammaTable curve;
    curve.Build(256, Curve_Gamma, exponent.data());
    return cProfile::CreateGray(&white, &curve);
}

cProfile::ptr_t monitorProfile() {
    const QByteArray data = Platform::monitorProfileData();
    cProfile::ptr_t profile(new cProfile);
    const bool usable =
        !data.isEmpty()
        && profile->Load(reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()))
        && profile->ColorSpace() == icColorSpaceSignature::RGB;
    return usable ? profile : cProfile::ptr_t();
}

} // namespace

cManagerCMM_Profile::cManagerCMM_Profile() {
    qRegisterMetaType<sCIELab>("Nirax::CMM::sCIELab");
    qRegisterMetaType<cProfile::ptr_t>("Nirax::CMM::cProfile::ptr_t");
    Detail::MoveToMainThread(*this);
    RegisterBuiltIns();
    RegisterScreensProfile(*this);
}

void cManagerCMM_Profile::RegisterBuiltIns() {
    sCIExyY d50;
    d50.Set(D50);
    sCIExyY d65;
    d65.SetWhitePointFromTemp(D65Kelvin);

    Register(rgbName, cProfile::Create_sRGB());
    Register("*XYZ", cProfile::CreateXYZ());
    Register(cmykName, cProfile::Create_CMYK());
    Register(labName, cProfile::CreateLab(&d50));
    Register("*LabD65", cProfile::CreateLab(&d65));
    Register(grayName, defaultGrayProfile(d50));
}

void cManagerCMM_Profile::Register(const char* name, const cProfile::ptr_t& profile) {
    const auto lock = Detail::LockRegistries();
    const auto [entry, isNew] = m_entries.try_emplace(QString::fromLatin1(name), profile, true);
    if (!isNew && entry->second.profile != profile)
        emit ProfileChanged(profile, std::exchange(entry->second, {profile, true}).profile);
}

void cManagerCMM_Profile::Unregister(const char* name) {
    const auto lock = Detail::LockRegistries();
    if (const auto removed = m_entries.extract(QString::fromLatin1(name)))
        emit ProfileChanged({}, removed.mapped().profile);
}

cProfile::ptr_t cManagerCMM_Profile::Get(const QString& name) const {
    if (name.isEmpty())
        return {};
    const auto lock = Detail::LockRegistries();
    if (const auto entry = m_entries.find(name); entry != m_entries.end())
        return entry->second.profile;
    if (!name.startsWith('*'))
        return LoadFile(name);
    if (name.contains(screenPrefix) && !name.startsWith(firstScreenName))
        return Get(firstScreenName);
    qCritical("Constant profile %s not found\n", qUtf8Printable(name));
    return {};
}

cProfile::ptr_t cManagerCMM_Profile::LoadFile(const QString& path) const {
    cProfile::ptr_t profile(new cProfile);
    if (!profile->Load(path))
        return {};
    if (m_entries.size() > roomyEntryCount)
        DropUnusedFiles();
    m_entries.try_emplace(path, profile, false);
    return profile;
}

void cManagerCMM_Profile::DropUnusedFiles() const {
    std::erase_if(m_entries, [](const auto& named) {
        const sProfileCacheEntry& entry = named.second;
        return !entry.registered && entry.profile->refCount() < 2;
    });
}

void cManagerCMM_Profile::Cleanup() {
    const auto lock = Detail::LockRegistries();
    DropUnusedFiles();
}

void cManagerCMM_Profile::NotifyDisplayChanged() {
    RegisterScreensProfile(*this);
}

void cManagerCMM_Profile::SetWorkingPath(const QString& path) {
    const auto lock = Detail::LockRegistries();
    m_workingPath = path;
}

QString cManagerCMM_Profile::ProfileName(ColorSpace space) const {
    switch (space) {
    case ColorSpace::Gray: return grayName;
    case ColorSpace::RGB:
    case ColorSpace::Indexed: return rgbName;
    case ColorSpace::CMYK: return cmykName;
    case ColorSpace::Lab: return labName;
    default: return {};
    }
}

QString cManagerCMM_Profile::ProfileName(const QScreen* screen) const {
    // The primary screen heads the list.
    return screenPrefix + QString::number(std::max<qsizetype>(QGuiApplication::screens().indexOf(screen), 0));
}

cManagerCMM_Profile* ManagerCMM_Profile() {
    // Locked first, or a thread that holds the lock could wait for another's construction, which needs it.
    const auto lock = Detail::LockRegistries();
    return processRegistry;
}

void RegisterScreensProfile(cManagerCMM_Profile& registry) {
    const cProfile::ptr_t profile = monitorProfile();
    qDebug("Profile: %s\n", profile ? qUtf8Printable(profile->DisplayName()) : "");
    registry.Register(firstScreenName, profile ? profile : registry.Get(rgbName));
}

cProfile::ptr_t DefaultProfile(ColorSpace space) {
    const cManagerCMM_Profile* registry = ManagerCMM_Profile();
    return registry ? registry->Get(registry->ProfileName(space)) : cProfile::ptr_t();
}

std::unique_lock<std::recursive_mutex> Detail::LockRegistries() {
    static constinit std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

void Detail::MoveToMainThread(QObject& registry) {
    if (const QCoreApplication* application = QCoreApplication::instance())
        registry.moveToThread(application->thread());
}

} // namespace Nirax::DataStorage
