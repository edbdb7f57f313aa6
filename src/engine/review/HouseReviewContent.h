#pragma once

#include <string>

namespace engine::review {

// The house review dialog's texts, in the player's language: the program supplies them.
class HouseReviewContent {
  public:
    virtual ~HouseReviewContent() = default;

    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string DoneLabel() const = 0;
    virtual std::string ErrorLabel() const = 0;
};

}  // namespace engine::review
