/*
 * Keeps a map that answers reads and, if there is a file, passes each change to it first; the map
 * changes whatever becomes of that write.
 */
#include "storage/prefs_store.h"

PrefsStore::PrefsStore(std::unique_ptr<PrefsFile> file, PrefsMap rows)
    : file_(std::move(file)), rows_(std::move(rows)) {}

// The pointer leads into the map: later inserts leave it valid, erasing its key does not.
const PrefValue* PrefsStore::Find(const std::string& key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

void PrefsStore::SetInt(const std::string& key, int value) {
    if (file_) file_->PutInt(key, value);
    rows_[key] = value;
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    if (file_) file_->PutText(key, value);
    rows_[key] = value;
}

void PrefsStore::Delete(const std::string& key) {
    if (file_) file_->Erase(key);
    rows_.erase(key);
}

void PrefsStore::DeleteAll() {
    if (file_) file_->Clear();
    rows_.clear();
}

void PrefsStore::Save() {
    if (file_) file_->Checkpoint();
}

void PrefsStore::Begin() {
    if (depth_++ == 0 && file_) file_->Begin();
}

void PrefsStore::Commit() {
    // Begin, Begin, Commit, Commit takes depth_ through 1, 2, 1, 0; an unmatched Commit does
    // nothing.
    if (depth_ > 0 && --depth_ == 0 && file_) file_->Commit();
}

std::string PrefsStore::file() const {
    return file_ ? file_->path() : std::string();
}
