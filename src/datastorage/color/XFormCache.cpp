#include "datastorage/color/XFormCache.h"

#include "datastorage/color/ProfileRegistry.h"

#include <algorithm>
#include <utility>

namespace Nirax::DataStorage {

using namespace CMM;

namespace {

/// With more entries than this, adding one first drops the unused ones.
constexpr std::size_t roomyEntryCount = 50;

Q_GLOBAL_STATIC(cManagerCMM_XForm, processCache)

enum class Replacement { Unaffected, Replaced, Impossible };

struct ProfileRole {
    const char* name;
    cProfile::ptr_t& profile;
};

Replacement replaceProfile(std::initializer_list<ProfileRole> roles, const cProfile::ptr_t& newProfile,
                           const cProfile::ptr_t& oldProfile) {
    if (!newProfile)
        return Replacement::Impossible;
    auto outcome = Replacement::Unaffected;
    for (const auto& [name, profile] : roles) {
        if (profile != oldProfile)
            continue;
        if (!profile) {
            qCritical("fnXForm_Profiles: %s profile is null\n", name);
            return Replacement::Unaffected;
        }
        if (profile->ColorSpace() != newProfile->ColorSpace() || profile->DeviceClass() != newProfile->DeviceClass())
            return Replacement::Impossible;
        profile = newProfile;
        outcome = Replacement::Replaced;
    }
    return outcome;
}

} // namespace

cManagerCMM_XForm::cManagerCMM_XForm() {
    qRegisterMetaType<cXForm::ptr_t>("Nirax::CMM::cXForm::ptr_t");
    Detail::MoveToMainThread(*this);
    connect(ManagerCMM_Profile(), &cManagerCMM_Profile::ProfileChanged, this, &cManagerCMM_XForm::ProfileChanged);
}

cXForm::ptr_t cManagerCMM_XForm::Get(const cProfile::ptr_t& input, unsigned inputFormat, const cProfile::ptr_t& output,
                                     unsigned outputFormat, const cProfile::ptr_t& proof, icRenderingIntent intent,
                                     icRenderingIntent proofIntent, XFormFlags flags) const {
    const sOptions options{intent, proof ? proofIntent : DefaultIntent, flags};
    const sRequest request{input, inputFormat, output, outputFormat, proof, options};

    const auto lock = Detail::LockRegistries();
    if (const auto entry = std::ranges::find(m_entries, request, &sXFormCacheEntry::request); entry != m_entries.end())
        return entry->xform;

    const cXForm::ptr_t xform = Build(request);
    if (xform) {
        if (m_entries.size() > roomyEntryCount)
            DropUnused();
        m_entries.push_back({request, xform});
    }
    return xform;
}

cManagerCMM_XForm::sOptions cManagerCMM_XForm::Resolve(const sRequest& request) const {
    const sOptions& asked = request.options;
    return {asked.intent == DefaultIntent ? m_defaults.intent : asked.intent,
            asked.proofIntent == DefaultIntent ? m_defaults.proofIntent : asked.proofIntent,
            asked.flags == DefaultXFormFlags ? m_defaults.flags : asked.flags};
}

cXForm::ptr_t cManagerCMM_XForm::Build(const sRequest& request) const {
    const sOptions options = Resolve(request);
    const cXForm::ptr_t xform(new cXForm(request.input.get(), request.inputFormat, request.output.get(),
                                         request.outputFormat, options.intent, options.flags, request.proof.get(),
                                         options.proofIntent));
    return xform->IsValid() ? xform : cXForm::ptr_t();
}

void cManagerCMM_XForm::SetDefaultIntent(icRenderingIntent intent) {
    const auto lock = Detail::LockRegistries();
    ChangeDefaults({intent, m_defaults.proofIntent, m_defaults.flags});
}

void cManagerCMM_XForm::SetDefaultProofingIntent(icRenderingIntent intent) {
    const auto lock = Detail::LockRegistries();
    ChangeDefaults({m_defaults.intent, intent, m_defaults.flags});
}

void cManagerCMM_XForm::SetDefaultFlags(XFormFlags flags) {
    const auto lock = Detail::LockRegistries();
    ChangeDefaults({m_defaults.intent, m_defaults.proofIntent, flags});
}

void cManagerCMM_XForm::ChangeDefaults(const sOptions& defaults) {
    const sOptions old = std::exchange(m_defaults, defaults);
    // A copy, since a receiver of the signal may call back and change the list.
    for (const auto& [request, xform] : std::vector(m_entries)) {
        const sOptions& asked = request.options;
        const bool affected =
            (asked.intent == DefaultIntent && old.intent != defaults.intent)
            || (request.proof && asked.proofIntent == DefaultIntent && old.proofIntent != defaults.proofIntent)
            || (asked.flags == DefaultXFormFlags && old.flags != defaults.flags);
        if (const cXForm::ptr_t rebuilt = affected ? Build(request) : cXForm::ptr_t()) {
            xform->swap(*rebuilt);
            emit XFormChanged(xform, xform);
        }
    }
}

void cManagerCMM_XForm::ProfileChanged(const cProfile::ptr_t& rNewProfile, const cProfile::ptr_t& rOldProfile) {
    const auto lock = Detail::LockRegistries();
    std::vector<std::pair<cXForm::ptr_t, cXForm::ptr_t>> changes;
    for (auto& [request, xform] : m_entries) {
        const Replacement outcome =
            replaceProfile({{"input", request.input}, {"output", request.output}, {"proofing", request.proof}},
                           rNewProfile, rOldProfile);
        if (outcome == Replacement::Unaffected)
            continue;
        const cXForm::ptr_t rebuilt = outcome == Replacement::Replaced ? Build(request) : cXForm::ptr_t();
        changes.emplace_back(rebuilt, std::exchange(xform, rebuilt));
    }
    std::erase_if(m_entries, [](const sXFormCacheEntry& entry) { return !entry.xform; });

    // Announced only now that the list is sound, since a receiver may call back.
    for (const auto& [newXForm, oldXForm] : std::exchange(changes, {}))
        emit XFormChanged(newXForm, oldXForm);
    DropUnused();
}

void cManagerCMM_XForm::DropUnused() const {
    std::erase_if(m_entries, [](const sXFormCacheEntry& entry) { return entry.xform->refCount() < 2; });
}

void cManagerCMM_XForm::Cleanup() {
    const auto lock = Detail::LockRegistries();
    DropUnused();
}

cManagerCMM_XForm* ManagerCMM_XForm() {
    const auto lock = Detail::LockRegistries();
    return processCache;
}

} // namespace Nirax::DataStorage
