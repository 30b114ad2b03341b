#pragma once

#include <vector>

#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

/// Opens one of a list of panels when the scene asks: a chosen one, or one drawn at random.
class PanelToHighlight : public engine::Component {
public:
    static void Describe(engine::Schema<PanelToHighlight>& schema);

    /// Opens a template drawn uniformly from the list; an empty list is an error.
    void RandomHighlightPanel();
    /// Opens template `index`; an index outside the list is an error.
    void HighlightPanel(int index);

    std::vector<engine::Ref<PanelBase>> panelToHighlight;
};

}  // namespace TamrokCode
