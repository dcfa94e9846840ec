// Included once the code that uses the X headers is done (after
// fenetre_x_vue3d.h and the includer's own X calls): the X macros that clash
// with Qt's names and ours are undefined. No include guard, on purpose.

#undef None
#undef Bool
#undef Status
#undef True
#undef False
#undef Success
