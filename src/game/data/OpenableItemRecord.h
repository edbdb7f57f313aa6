#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/DataLoadSave.h"

namespace duskveil {

// The lazily loaded progress record an item model keeps: read from the store under the item's
// name on first use, then held, so every reader of the model sees the latest write.
template <class Record>
class OpenableItemRecord {
  public:
    void AttachStore(DataLoadSave* store) { _store = store; }
    DataLoadSave* Store() const { return _store; }

    const Record& Get(std::string_view key) const {
        if (!_record) {
            _record = _store != nullptr ? _store->Loader<Record>(key) : Record{};
        }
        return *_record;
    }

    template <class Change>
    void Update(std::string_view key, Change change) {
        Get(key);
        change(*_record);
        if (_store == nullptr) {
            std::string line = "Progress of \"";
            line.append(key).append("\" changed without a store; it will not be saved");
            engine::log::Error(line);
            return;
        }
        _store->Saver(key, *_record);
    }

  private:
    DataLoadSave* _store = nullptr;
    mutable std::optional<Record> _record;
};

}  // namespace duskveil
