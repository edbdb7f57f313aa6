#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/ui/screens/InGameProgressDot.h"
#include "game/ui/toolkit/UIElement.h"

namespace engine::ui {
class Sprite;
}

namespace duskveil {

// A row of dots counting towards a total: dots before the value are done, the dot at the value
// is the latest, the rest are still to come. Dots come from a small pool that grows on demand,
// so a level with more enemies than the pool still shows one dot per enemy.
class InGameProgress : public UIElement {
  public:
    // Set in the template.
    std::string dotPrefab;  // resource path of one InGameProgressDot
    engine::Ref<engine::ui::Sprite> background;
    float interval = 56.0f;
    float baseWidth = 80.0f;
    glm::vec3 dotOffset{160.0f, 2.0f, 0.0f};
    int poolSize = 10;

    int Total() const { return _total; }
    // Rebuilds the row.
    void SetTotal(int total);
    int Value() const { return _value; }
    // Recolours the row.
    void SetValue(int value);

    // Returns every dot to the pool and lays out Total dots again.
    void Initialize();
    // Gives the shown dots their kinds for the present value.
    void UpdateVisual();
    // Returns every dot to the pool.
    void Clear();

    const std::vector<engine::Ref<InGameProgressDot>>& Dots() const { return _dots; }
    std::size_t PoolCount() const { return _dotsPool.size(); }

  protected:
    void Awake() override;
    // Where the first dot sits and how far apart the dots are: the HUD's row runs from
    // dotOffset to the right; a strip centred on its offset overrides these.
    virtual glm::vec3 FirstDotPosition() const { return dotOffset; }
    virtual float DotInterval() const { return interval; }

  private:
    void InitPool();
    InGameProgressDot* TakeDot();
    InGameProgressDot* MakeDot();
    InGameProgressDot::DotKind KindAt(int index) const;

    std::vector<engine::Ref<InGameProgressDot>> _dots;
    std::vector<engine::Ref<InGameProgressDot>> _dotsPool;
    int _total = 4;
    int _value = 1;
    bool _isPoolInitialized = false;
};

}  // namespace duskveil
