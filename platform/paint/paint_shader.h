#pragma once
// The "Paint" shader: pens, line canvases and the makeup canvas.
//
//   fragment colour = "_MainTex" colour × tint, tint = lerp(white, "_Color", "_FactorA") per channel
//   fragment alpha  = "_MainTex" alpha × "_Alpha"
//
// "_Color" tints colour only; its alpha is not read (the painter passes a pen's or canvas's opacity in
// "_Alpha", and the canvas colour's alpha is its clear colour's). "_FactorA" (0..1, default 1) is how
// much of the tint applies: 1 while painting lines, so strokes take the pen colour; 0 while erasing, so
// a pen keeps its own texels, of which only alpha matters under the erase blend (Zero,
// OneMinusSrcAlpha). "_MaskTex", when set, multiplies the fragment alpha by the mask's alpha at the
// same texture coordinate; for premultiplied materials (One, OneMinusSrcAlpha) it scales the colour
// too, so a masked-out fragment adds nothing.
//
// Defaults: "_MainTex" and "_MaskTex" read white, "_Color" white, "_Alpha" 1, "_FactorA" 1,
// "_BlendSrc" One, "_BlendDst" Zero, "_Cutoff" 0, "_CullMode" 2.
class Shader;

// The registered "Paint" shader (the same as Shader::Find("Paint")).
const Shader* PaintShader();
