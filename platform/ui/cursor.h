#pragma once
// Cursor: whether the system pointer is drawn (the window driver reads it; headless it is only state).
class Cursor {
  public:
    static inline bool visible = true;
};
