// SPDX-License-Identifier: GPL-3.0-or-later
// The pack of pictures drawn at build time, embedded byte for byte by the assembler, so
// that neither the compiler nor the program ever decodes it. (ccache does not cache a
// file with .incbin, so a new pack is always taken in.)
#ifndef STEPMOTOR_PICTURE_PACK
#error "STEPMOTOR_PICTURE_PACK names the pack file"
#endif

__asm__(".pushsection .rodata\n"
        ".balign 16\n"
        ".globl stepmotor_picture_pack\n"
        ".type stepmotor_picture_pack, @object\n"
        "stepmotor_picture_pack:\n"
        ".incbin \"" STEPMOTOR_PICTURE_PACK "\"\n"
        ".globl stepmotor_picture_pack_end\n"
        ".type stepmotor_picture_pack_end, @object\n"
        "stepmotor_picture_pack_end:\n"
        ".popsection\n");
