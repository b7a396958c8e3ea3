#pragma once
// One open store: the values of every key in memory, for fast reads, and the file each change is
// written to at once. Without a file the values live for this run only.
#include <memory>
#include <string>

#include "storage/prefs_file.h"

class PrefsStore {
  public:
    PrefsStore() = default;
    PrefsStore(std::unique_ptr<PrefsFile> file, PrefsMap rows);

    // Null when the key is absent.
    const PrefValue* Find(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void Delete(const std::string& key);
    void DeleteAll();
    void Save();
    // Changes from the outermost Begin to its Commit go to the file as one; reads see them at once.
    void Begin();
    void Commit();

    // Empty for a store in memory.
    std::string file() const;

  private:
    std::unique_ptr<PrefsFile> file_;
    PrefsMap rows_;
    int depth_ = 0;  // open Begins
};
