#pragma once
// The "Scribble" shader: shows the source picture "_SourceTex" through a stroke mask "_RenderTex".
//
//   fragment colour = "_SourceTex" colour (straight, untinted)
//   fragment alpha  = "_SourceTex" alpha × "_RenderTex" alpha × "_Alpha"
//
// so the picture shows where the mask has been painted, in proportion to the painted amount, and
// nothing where the mask is transparent. "_Color" is declared (every material has it) but not read:
// on a scribble painter it only holds the clear colour. "_MaskTex", when set, multiplies the alpha by
// the mask's alpha (and the colour too for premultiplied materials, One and OneMinusSrcAlpha).
// "_MainTex" is not read, so a draw may pass any texture just to give the rectangle its size.
//
// Defaults: "_SourceTex" and "_RenderTex" read transparent black (nothing shows without them),
// "_MaskTex" white, "_Color" white, "_Alpha" 1, "_BlendSrc" One, "_BlendDst" Zero, "_Cutoff" 0,
// "_CullMode" 2.
class Shader;

// The registered "Scribble" shader (the same as Shader::Find("Scribble")).
const Shader* ScribbleShader();
