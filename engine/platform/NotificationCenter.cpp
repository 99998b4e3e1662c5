/*
 * Keeps planned and already shown notifications in memory, mirrors them to a JSON file and hands
 * each planned one to the presenter when its time comes. The constructor loads the file, then a
 * LateUpdate hook runs ShowDue, which moves due entries from planned_ to shown_. planned_ and due_
 * are parallel lists: whatever adds to or removes from one must do the same at the same index in
 * the other. Changes to the stored state end in Save, which writes the whole of it.
 */
#include "engine/platform/NotificationCenter.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/NotificationBusPresenter.h"
#include "engine/platform/NotificationIcons.h"
#include "engine/data/JsonFile.h"
#include "engine/storage/AtomicFile.h"
#include "engine/core/KeptFile.h"

namespace engine {

namespace {
using nlohmann::json;

// How many shown notifications are remembered for closing and for a start from one of them.
constexpr size_t kShownKept = 16;
std::optional<int> launchId;  // per process, on purpose: see SetLaunchNotificationId

json ToJson(const PlannedNotification& p) {
    // The keys must match those FromJson reads. Save uses this for planned and shown entries alike
    // and adds desktopId to the shown ones itself.
    return {{"id", p.id},
            {"channel", p.channel},
            {"title", p.notification.title},
            {"text", p.notification.text},
            {"smallIcon", p.notification.smallIcon},
            {"largeIcon", p.notification.largeIcon},
            {"fireTime", p.notification.fireTime}};
}

PlannedNotification FromJson(const json& j, const std::string& file) {
    PlannedNotification p;
    p.id = JsonFile::Integer<int>(j.at("id"), file, "id");
    p.channel = j.at("channel").get<std::string>();
    p.notification.title = j.at("title").get<std::string>();
    p.notification.text = j.at("text").get<std::string>();
    // The icons may be missing and then become empty; the fields read with at() are required and
    // throw, which makes the whole file unreadable for Load.
    p.notification.smallIcon = j.value("smallIcon", std::string());
    p.notification.largeIcon = j.value("largeIcon", std::string());
    p.notification.fireTime = j.at("fireTime").get<std::string>();
    return p;
}
void KeepAsideUnreadable(const std::string& path, const std::string& problem) {
    // Load runs in the constructor, so a failure to keep the file is logged rather than thrown.
    // Unless the text is kept elsewhere, the next Save replaces it.
    try {
        const std::string aside = AtomicFile::KeepAside(path);
        Debug::LogWarning(path + " cannot be read (" + problem + "); kept as " + aside);
    } catch (const std::exception& keep) {
        Debug::LogError(path + " cannot be read (" + problem + ") nor kept aside: " + keep.what());
    }
}
}  // namespace

std::string NotificationIntent::NotificationText() const {
    // json sorts its keys, so the text starts with fireTime whatever the order here.
    return json{{"title", notification.title},
                {"text", notification.text},
                {"smallIcon", notification.smallIcon},
                {"largeIcon", notification.largeIcon},
                {"fireTime", notification.fireTime}}
        .dump(4);
}

NotificationCenter::NotificationCenter(Engine& engine) : engine_(engine) {
    // The presenter and the loaded plan must be in place before the hook, since ShowDue uses both.
    presenter_ = std::make_unique<NotificationBusPresenter>();
    Load();
    hookId_ = engine_.AddPhaseHook(FramePhase::LateUpdate, [this] { ShowDue(); });
}

// The hook's lambda holds this, so it must not outlive the object.
NotificationCenter::~NotificationCenter() { engine_.RemovePhaseHook(hookId_); }

NotificationCenter& NotificationCenter::Current() { return Engine::Current().Service<NotificationCenter>(); }

std::string NotificationCenter::FilePath() { return Application::PersistentDataPath() + "/notifications.json"; }

void NotificationCenter::SetLaunchNotificationId(std::optional<int> id) { launchId = id; }

std::optional<NotificationIntent> NotificationCenter::LaunchNotification() const {
    if (!launchId) return std::nullopt;
    NotificationIntent intent;
    intent.id = *launchId;
    auto fill = [&](const PlannedNotification& p) {
        intent.channel = p.channel;
        intent.notification = p.notification;
    };
    // Neither loop stops at a match, so the last one wins and a shown entry overrules a planned
    // one with the same id. With no match the intent carries the id alone.
    for (const auto& p : planned_)
        if (p.id == *launchId) fill(p);
    for (const auto& s : shown_)
        if (s.planned.id == *launchId) fill(s.planned);
    return intent;
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) {
            // A known id is replaced where it stands: the order of the channels stays, and
            // registering again adds no second entry.
            c = channel;
            Save();
            return;
        }
    channels_.push_back(channel);
    Save();
}

int NotificationCenter::Schedule(const std::string& channel, const Notification& notification) {
    auto due = LocalClock::ParseLocal(notification.fireTime);
    if (!due) {
        Debug::LogError("A notification needs a local time such as 2026-12-31T10:30:00, not '" +
                        notification.fireTime + "'");
        return -1;
    }
    PlannedNotification p{nextId_, channel, notification};
    // Wraps by hand because overflowing an int is undefined: after 2147483647 comes 1, so counting
    // on does not run into negative numbers such as the -1 above.
    nextId_ = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_ + 1;
    planned_.push_back(p);
    // A time already past is accepted too and falls due at the next ShowDue.
    due_.push_back(*due);
    Save();
    return p.id;
}

void NotificationCenter::CancelAllScheduled() {
    if (planned_.empty()) return;
    // nextId_ is left alone, so the ids of cancelled notifications are not handed out again until
    // the count wraps.
    planned_.clear();
    due_.clear();
    Save();
}

void NotificationCenter::CancelAllDisplayed() {
    bool changed = false;
    for (auto& s : shown_)
        if (s.desktopId) {
            presenter_->Close(*s.desktopId);
            // Without its desktop id the entry is not closed a second time; it stays in the list
            // for LaunchNotification.
            s.desktopId.reset();
            changed = true;
        }
    if (changed) Save();
}

void NotificationCenter::SetPresenter(std::unique_ptr<NotificationPresenter> presenter) {
    // Must not be null: ShowDue and CancelAllDisplayed use the presenter without a check.
    presenter_ = std::move(presenter);
}

void NotificationCenter::ShowDue() {
    if (planned_.empty()) return;
    const auto now = LocalClock::Now();
    bool changed = false;
    // The index moves on only past entries not yet due, since after an erase the next entry has
    // slid into the same place. With A and B both due, A is taken from index 0 and then B is found
    // at 0.
    for (size_t i = 0; i < planned_.size();) {
        if (due_[i] > now) {
            ++i;
            continue;
        }
        // A copy, because the erase below destroys the entry while its texts are still needed.
        const PlannedNotification p = planned_[i];
        planned_.erase(planned_.begin() + static_cast<long>(i));
        due_.erase(due_.begin() + static_cast<long>(i));
        auto desktopId = presenter_->Show(Application::ProductName(), p.notification.title, p.notification.text,
                                          NotificationIcons::Resolve(p.notification.smallIcon),
                                          NotificationIcons::Resolve(p.notification.largeIcon));
        if (!desktopId) Debug::LogWarning("Notification " + std::to_string(p.id) + " was due but not shown");
        // An entry that could not be shown is recorded as well, with no desktopId: it is not tried
        // again, but LaunchNotification can still find it.
        shown_.push_back({p, desktopId});
        // New entries go to the back, so the first is the oldest: a seventeenth pushes it out.
        if (shown_.size() > kShownKept) shown_.erase(shown_.begin());
        changed = true;
    }
    // One write covers everything that came due in this call.
    if (changed) Save();
}

NotificationCenter::Plan NotificationCenter::ParsePlan(std::string_view text, const std::string& file) {
    const json j = JsonFile::ParseOutside(text, file);
    Plan plan;
    for (const auto& c : j.at("channels"))
        plan.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                 c.at("description").get<std::string>(),
                                 JsonFile::Integer<int>(c.at("importance"), file, "importance")});
    for (const auto& e : j.at("planned")) {
        PlannedNotification p = FromJson(e, file);
        auto time = LocalClock::ParseLocal(p.notification.fireTime);
        if (!time) {
            Debug::LogWarning(file + ": notification " + std::to_string(p.id) + " has no readable time; dropped");
            continue;
        }
        // Both lists grow only once the time has parsed, so a dropped entry does not shift one
        // against the other.
        plan.planned.push_back(std::move(p));
        plan.due.push_back(*time);
    }
    for (const auto& e : j.at("shown")) {
        Shown s{FromJson(e, file), std::nullopt};
        if (e.contains("desktopId") && !e.at("desktopId").is_null())
            s.desktopId = JsonFile::Integer<std::uint32_t>(e.at("desktopId"), file, "desktopId");
        plan.shown.push_back(std::move(s));
    }
    // Ids are handed out from nextId up; Schedule wraps from the largest int back to 1.
    plan.nextId = JsonFile::Integer<int>(j.at("nextId"), file, "nextId", 1);
    return plan;
}

void NotificationCenter::Load() {
    const std::string path = FilePath();
    std::optional<std::string> text;
    try {
        // A FIFO, a device or a huge file under the name is refused unread, and kept aside below.
        text = KeptFile::Read(path);
        // Nothing to restore: the members keep their defaults, and ids start at 1.
        if (!text) return;
    } catch (const std::exception& e) {
        KeepAsideUnreadable(path, e.what());
        return;
    }
    try {
        // Parsed into a separate Plan first, so an error halfway leaves the members at their
        // defaults rather than half filled.
        Plan plan = ParsePlan(*text, path);
        nextId_ = plan.nextId;
        channels_ = std::move(plan.channels);
        planned_ = std::move(plan.planned);
        due_ = std::move(plan.due);
        shown_ = std::move(plan.shown);
    } catch (const std::exception& e) {
        KeepAsideUnreadable(path, e.what());
    }
}

void NotificationCenter::Save() const {
    json j;
    j["nextId"] = nextId_;
    j["channels"] = json::array();
    for (const auto& c : channels_)
        j["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["planned"] = json::array();
    for (const auto& p : planned_) j["planned"].push_back(ToJson(p));
    j["shown"] = json::array();
    for (const auto& s : shown_) {
        json e = ToJson(s.planned);
        e["desktopId"] = s.desktopId ? json(*s.desktopId) : json(nullptr);
        j["shown"].push_back(std::move(e));
    }
    // dump throws on text that is not valid UTF-8, so it belongs inside the try as well. After a
    // failure the state in memory goes on, and the next change writes all of it again.
    try {
        AtomicFile::Write(FilePath(), j.dump(2) + "\n");
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The notification plan cannot be written: ") + e.what());
    }
}

}  // namespace engine
