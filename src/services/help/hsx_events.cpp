// The support service's events, from any thread to the wrapper's own events on the main thread.
#include "services/help/hsx.h"

namespace {

// Throws when the value is missing or of another type, which drops the event.
template <typename T>
const T& Field(const HSX::EventData& data, const char* key) {
    return std::get<T>(data.at(key));
}

const std::string& Text(const HSX::EventData& data, const char* key) {
    return Field<std::string>(data, key);
}

}  // namespace

// On the main thread an event is handled at once, and may overtake events still queued from other
// threads. On another thread it is copied, because the caller's data need not outlive the call.
void HSX::HandleEvent(const std::string& name, const EventData& data) {
    if (std::this_thread::get_id() == mainThread) {
        services::Attempt([&] { ProcessEvent(name, data); });
    } else {
        const std::lock_guard lock(queueLock);
        queuedEvents.emplace_back(name, data);
    }
}

void HSX::Update() {
    ProcessQueuedEvents();
}

// The lock is held while events are handled, and std::mutex is not recursive, so nothing that
// ProcessEvent reaches may call this method again. HandleEvent on the main thread does not take
// the lock.
void HSX::ProcessQueuedEvents() {
    const std::lock_guard lock(queueLock);
    for (; !queuedEvents.empty(); queuedEvents.pop_front()) {
        // One attempt for each event: a failure drops that event and the loop goes on. The event
        // is removed only afterwards, since ProcessEvent reads it by reference.
        services::Attempt([this] { ProcessEvent(queuedEvents.front().first, queuedEvents.front().second); });
    }
}

void HSX::ProcessEvent(const std::string& name, const EventData& data) {
    if (name == platform::CustomerSupport::SessionStarted) {
        // Raised before the flag changes, whereas at the end of a session the flag is cleared
        // first. Listeners to the end thus find the session closed.
        OnSessionBeganEvent.Raise();
        IsSessionActive = true;
    } else if (name == platform::CustomerSupport::SessionEnded) {
        IsSessionActive = false;
        RequestUnreadMessageCount();
        OnSessionEndedEvent.Raise();
    } else if (name == "receivedUnreadMessageCount") {
        if (!data.contains("count")) return;
        const int count = static_cast<int>(Field<std::int64_t>(data, "count"));
        // The new count is stored before the comparison. Going from 2 to 2 raises nothing; going
        // from 2 to 0 raises the event, and listeners already read 0.
        if (std::exchange(UnreadMessageCount, count) != count) OnUnreadMessageCountChangedEvent.Raise();
    } else {
        ProcessConversationEvent(name, data);
    }
}

void HSX::ProcessConversationEvent(const std::string& name, const EventData& data) {
    if (name == "conversationStart") {
        // Without a listener the message is not read, so a missing one cannot stop the upload
        // below.
        if (!OnConversationStartedEvent.empty()) OnConversationStartedEvent.Raise(Text(data, "message"));
        if (s3Uri.empty() || s3Html.empty()) return;
        // Emptying both strings means that a page is uploaded once; the next one is made when a
        // support screen opens again.
        StartRoutine(UploadToS3(std::exchange(s3Uri, {}), std::exchange(s3Html, {})));
    } else if (name == "conversationStatus" && !OnConversationStatusEvent.empty()) {
        OnConversationStatusEvent.Raise(
            {Text(data, "latestIssueId"), Text(data, "latestIssuePublishId"), Field<bool>(data, "open")});
    } else if (name == "messageAdd" && !OnMessageAddedEvent.empty()) {
        const std::string& type = Text(data, "type");
        // The body is looked up for text messages alone, as Field would throw for a message that
        // has none.
        OnMessageAddedEvent.Raise({.body = type == "text" ? Text(data, "body") : "", .type = type});
    } else if (name == "csatSubmit" && !OnRatingSubmittedEvent.empty()) {
        OnRatingSubmittedEvent.Raise({Field<std::int64_t>(data, "rating"), Text(data, "additionalFeedback")});
    } else if (name == "conversationEnd") {
        OnConversationEndedEvent.Raise();
    } else if (name == "conversationRejected") {
        OnConversationRejectedEvent.Raise();
    } else if (name == "conversationResolved") {
        OnConversationResolvedEvent.Raise();
    } else if (name == "conversationReopened") {
        OnConversationReopenedEvent.Raise();
    }
}
