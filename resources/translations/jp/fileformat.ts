<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Document</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>Unsupported bit depth!</source>
        <translation>このビット深度には対応していません。</translation>
    </message>
    <message>
        <source>Bad File Format</source>
        <translation>ファイル形式が正しくありません</translation>
    </message>
    <message>
        <source>Can not open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>ファイルが壊れています。</translation>
    </message>
    <message>
        <source>The file is damaged, and part of the picture is missing.</source>
        <translation>ファイルが壊れているため、画像の一部が欠けています。</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and its layers could not be read, so the picture is blank.</source>
        <translation>このファイルにはレイヤーを結合した画像が保存されておらず、レイヤーも読み込めなかったため、画像は空白です。</translation>
    </message>
    <message>
        <source>Read error!</source>
        <translation>読み取りエラーです。</translation>
    </message>
    <message>
        <source>Write error!</source>
        <translation>書き込みエラーです。</translation>
    </message>
    <message>
        <source>Seek error!</source>
        <translation>シークエラーです。</translation>
    </message>
    <message>
        <source>Canceled by user</source>
        <translation>ユーザーによって中止されました</translation>
    </message>
    <message>
        <source>Unsupported color space!</source>
        <translation>この色空間には対応していません。</translation>
    </message>
    <message>
        <source>Bad TIFF tag!</source>
        <translation>TIFF タグが正しくありません。</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>不明な例外が発生しました</translation>
    </message>
    <message>
        <source>File is sequential!</source>
        <translation>ファイルがシーケンシャル形式です。</translation>
    </message>
    <message>
        <source>Can not create JpegFileStruct!</source>
        <translation>JpegFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Invalid block size!</source>
        <translation>ブロックサイズが正しくありません。</translation>
    </message>
    <message>
        <source>CRC error!</source>
        <translation>CRC エラーです。</translation>
    </message>
    <message>
        <source>Read beyond of file!</source>
        <translation>ファイルの終わりを越えて読み取ろうとしました。</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded with default parameters.</source>
        <translation>調整レイヤーを既定のパラメーターで読み込みました。</translation>
    </message>
    <message>
        <source>An adjustment layer was loaded without its adjustment.</source>
        <translation>調整レイヤーを調整内容なしで読み込みました。</translation>
    </message>
    <message>
        <source>Missing &apos;IHDR&apos; chunk!</source>
        <translation>&apos;IHDR&apos; チャンクがありません。</translation>
    </message>
    <message>
        <source>Missing &apos;IDAT&apos; chunk!</source>
        <translation>&apos;IDAT&apos; チャンクがありません。</translation>
    </message>
    <message>
        <source>Missing &apos;IEND&apos; chunk!</source>
        <translation>&apos;IEND&apos; チャンクがありません。</translation>
    </message>
    <message>
        <source>Image width is zero!</source>
        <translation>画像の幅がゼロです。</translation>
    </message>
    <message>
        <source>Image height is zero!</source>
        <translation>画像の高さがゼロです。</translation>
    </message>
    <message>
        <source>Invalid bit depth!</source>
        <translation>ビット深度が正しくありません。</translation>
    </message>
    <message>
        <source>Invalid color type!</source>
        <translation>カラータイプが正しくありません。</translation>
    </message>
    <message>
        <source>Unknown compression method!</source>
        <translation>不明な圧縮方式です。</translation>
    </message>
    <message>
        <source>Unknown filter method!</source>
        <translation>不明なフィルター方式です。</translation>
    </message>
    <message>
        <source>Unknown interlace method!</source>
        <translation>不明なインターレース方式です。</translation>
    </message>
    <message>
        <source>Invalid palette size!</source>
        <translation>パレットのサイズが正しくありません。</translation>
    </message>
    <message>
        <source>Unknown profile compression method!</source>
        <translation>不明なプロファイル圧縮方式です。</translation>
    </message>
    <message>
        <source>Can not create PsdFileStruct!</source>
        <translation>PsdFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>The layer channel is too large for this file format!</source>
        <translation>レイヤーのチャンネルが大きすぎて、このファイル形式では保存できません。</translation>
    </message>
    <message>
        <source>Too many layers for this file format!</source>
        <translation>レイヤーが多すぎて、このファイル形式では保存できません。</translation>
    </message>
    <message>
        <source>Can not create Cr2FileStruct!</source>
        <translation>Cr2FileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Can not create CrwFileStruct!</source>
        <translation>CrwFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Can not create DngFileStruct!</source>
        <translation>DngFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Can not create KdcFileStruct!</source>
        <translation>KdcFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Can not create MosFileStruct!</source>
        <translation>MosFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Can not create RafFileStruct!</source>
        <translation>RafFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Bad tag!</source>
        <translation>タグが正しくありません。</translation>
    </message>
    <message>
        <source>Can not create Rw2FileStruct!</source>
        <translation>Rw2FileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Can not create SrwFileStruct!</source>
        <translation>SrwFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Nikon raw files (NEF) cannot be opened</source>
        <translation>Nikon の RAW ファイル (NEF) は開けません</translation>
    </message>
    <message>
        <source>Olympus raw files (ORF) cannot be opened</source>
        <translation>Olympus の RAW ファイル (ORF) は開けません</translation>
    </message>
    <message>
        <source>Sony raw files (ARW) cannot be opened</source>
        <translation>Sony の RAW ファイル (ARW) は開けません</translation>
    </message>
    <message>
        <source>Pentax raw files (PEF) cannot be opened</source>
        <translation>Pentax の RAW ファイル (PEF) は開けません</translation>
    </message>
    <message>
        <source>Samples beyond the range that the file gives for them, or beyond 0 to 1 where it gives none, were clipped.</source>
        <translation>ファイルが示す範囲 (示されていない場合は 0～1) を超えるサンプル値は切り詰められました。</translation>
    </message>
    <message>
        <source>Can not create TiffFileStruct!</source>
        <translation>TiffFileStruct を作成できません。</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>High Dynamic Range Image File (*.hdr)</source>
        <translation>ハイダイナミックレンジ画像 (*.hdr)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>NIRAX Document (*.nirax)</source>
        <translation>NIRAX ドキュメント (*.nirax)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Photoshop Format (*.psd)</source>
        <translation>Photoshop 形式 (*.psd)</translation>
    </message>
    <message>
        <source>Large Document Photoshop Format (*.psb)</source>
        <translation>Photoshop ラージドキュメント形式 (*.psb)</translation>
    </message>
    <message>
        <source>Tagged Image File Format (*.tif *.tiff)</source>
        <translation>TIFF 形式 (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>Canon raw format(*.cr2)</source>
        <translation>Canon RAW 形式(*.cr2)</translation>
    </message>
    <message>
        <source>Canon raw format(*.crw)</source>
        <translation>Canon RAW 形式(*.crw)</translation>
    </message>
    <message>
        <source>Adobe Digital Negative(*.dng)</source>
        <translation>Adobe デジタルネガティブ(*.dng)</translation>
    </message>
    <message>
        <source>Kodak raw format(*.kdc)</source>
        <translation>Kodak RAW 形式(*.kdc)</translation>
    </message>
    <message>
        <source>Mamiya RAW format(*.mos)</source>
        <translation>Mamiya RAW 形式(*.mos)</translation>
    </message>
    <message>
        <source>Fujifilm raw format(*.raf)</source>
        <translation>Fujifilm RAW 形式(*.raf)</translation>
    </message>
    <message>
        <source>Panasonic raw format(*.rw2 *.raw)</source>
        <translation>Panasonic RAW 形式(*.rw2 *.raw)</translation>
    </message>
    <message>
        <source>Samsung raw format(*.srw)</source>
        <translation>Samsung RAW 形式(*.srw)</translation>
    </message>
    <message>
        <source>Nikon raw format(*.nef *.nrw)</source>
        <translation>Nikon RAW 形式(*.nef *.nrw)</translation>
    </message>
    <message>
        <source>Olympus raw format(*.orf)</source>
        <translation>Olympus RAW 形式(*.orf)</translation>
    </message>
    <message>
        <source>Sony raw format(*.arw)</source>
        <translation>Sony RAW 形式(*.arw)</translation>
    </message>
    <message>
        <source>Pentax raw format(*.pef)</source>
        <translation>Pentax RAW 形式(*.pef)</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>Not a picture</source>
        <translation>画像ではありません</translation>
    </message>
    <message>
        <source>The picture is stored with a compression that cannot be read (number %1).</source>
        <translation>画像は読み込めない圧縮方式で保存されています(番号 %1)。</translation>
    </message>
    <message>
        <source>The picture is stored with %1 compression, which cannot be read.</source>
        <translation>画像は %1 圧縮で保存されており、読み込めません。</translation>
    </message>
    <message>
        <source>The file is damaged: its preview picture cannot be read.</source>
        <translation>ファイルが破損しています。プレビュー画像を読み込めません。</translation>
    </message>
    <message>
        <source>The colour matrices of the file are damaged.</source>
        <translation>ファイルのカラーマトリクスが破損しています。</translation>
    </message>
    <message>
        <source>The file stores no picture of its layers combined, and part of the picture made from its layers may be missing.</source>
        <translation>このファイルにはレイヤーを結合した画像が保存されておらず、レイヤーから作成した画像の一部が欠けている可能性があります。</translation>
    </message>
    <message>
        <source>The picture is stored as BigTIFF, which cannot be read.</source>
        <translation>画像は BigTIFF 形式で保存されており、読み込めません。</translation>
    </message>
</context>
</TS>
