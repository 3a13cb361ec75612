<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Adj_BrightnessContrastUIClass</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
</context>
<context>
    <name>Adj_HueSaturation</name>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Reds</source>
        <translation>レッド系</translation>
    </message>
    <message>
        <source>Yellows</source>
        <translation>イエロー系</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>グリーン系</translation>
    </message>
    <message>
        <source>Cyans</source>
        <translation>シアン系</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>ブルー系</translation>
    </message>
    <message>
        <source>Magentas</source>
        <translation>マゼンタ系</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Lighness</source>
        <translation>明度</translation>
    </message>
</context>
<context>
    <name>Adj_PosterizeUIClass</name>
    <message>
        <source>Posterize</source>
        <translation>ポスタリゼーション</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>階調ステップ</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>適用回数</translation>
    </message>
</context>
<context>
    <name>Adj_ThresholdUIClass</name>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
</context>
<context>
    <name>ArtisticLayerUIClass</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Group and Contents</source>
        <translation>グループと中身</translation>
    </message>
    <message>
        <source>Group Only</source>
        <translation>グループのみ</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Default</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Save custom preset</source>
        <translation>独自のプリセットを保存</translation>
    </message>
    <message>
        <source>Delete custom preset</source>
        <translation>独自のプリセットを削除</translation>
    </message>
    <message>
        <source>Incompatible Color Space</source>
        <translation>色空間に互換性がありません。</translation>
    </message>
    <message>
        <source>Cancel save custom preset</source>
        <translation>独自のプリセットの保存をキャンセル</translation>
    </message>
    <message>
        <source>Preset name &quot;%1&quot; reservied</source>
        <translation>プリセット名「%1」は予約されています。</translation>
    </message>
</context>
<context>
    <name>Nirax::Document::ACCOptionsDlg</name>
    <message>
        <source>Auto Color Correction Options</source>
        <translation>自動カラー補正のオプション</translation>
    </message>
    <message>
        <source>Algorithms</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>Enhance Monochromatic Contrast</source>
        <translation>モノクロコントラストを強調</translation>
    </message>
    <message>
        <source>Enhance Per Channel Contrast</source>
        <translation>チャンネルごとのコントラストを強調</translation>
    </message>
    <message>
        <source>Target Colors &amp;&amp; Clipping</source>
        <translation>ターゲットカラーとクリッピング</translation>
    </message>
    <message>
        <source>Shadows clip</source>
        <translation>シャドウのクリップ</translation>
    </message>
    <message>
        <source>Highlights clip</source>
        <translation>ハイライトのクリップ</translation>
    </message>
    <message>
        <source>Save as defaults</source>
        <translation>初期設定として保存</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>Nirax::Document::Adj_CurvesUI</name>
    <message>
        <source>Curves</source>
        <translation>トーンカーブ</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Spline Mode</source>
        <translation>スプラインモード</translation>
    </message>
    <message>
        <source>Pen Mode</source>
        <translation>ペンモード</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>滑らかに</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Add a point from the image</source>
        <translation>画像からポイントを追加</translation>
    </message>
</context>
<context>
    <name>Nirax::Document::Adj_LevelsUI</name>
    <message>
        <source>Levels</source>
        <translation>レベル補正</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Input levels</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Output levels</source>
        <translation>出力レベル</translation>
    </message>
</context>
<context>
    <name>Nirax::Document::TonePanel</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Set black point</source>
        <translation>黒色点を設定</translation>
    </message>
    <message>
        <source>Set gray point</source>
        <translation>グレー点を設定</translation>
    </message>
    <message>
        <source>Set white point</source>
        <translation>白色点を設定</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Artistic Layer Property</source>
        <translation>アートレイヤーのプロパティ</translation>
    </message>
    <message>
        <source>New Guidelines</source>
        <translation>新規ガイド</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
</TS>
