#pragma once
// DragSelection: the drag of Drag without the return: the object stays where the finger drops it.
// An object named "bg" dragged this way is a horizontal pan: after every move it is put back on the
// line y = 1.06 (local), at z 0, with its local x kept within −2.49 .. 2.49.
#include "Script/Utility/Drag.h"

class DragSelection : public Drag {
  public:
    static constexpr float kPanY = 1.06f;
    static constexpr float kPanLimit = 2.49f;

    void OnMouseDrag() override;
    void OnMouseUp() override;
};
