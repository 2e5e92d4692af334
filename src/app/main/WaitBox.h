// The notice that is up while the box is reset. The reset runs on the user-interface thread, so it has to move
// the notice's animation on itself.
#pragma once

void ShowWaitBox();
void StepWaitBox();
void CloseWaitBox();
