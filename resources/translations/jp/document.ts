<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>レベル補正</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>トーンカーブ</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>色相・彩度</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>カラーバランス</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>階調の反転</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>2 階調化</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>ポスタリゼーション</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>色相・彩度</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>明るさ・コントラスト</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>明るさ・コントラスト</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>比較 (暗)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較 (明)</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>覆い焼き (リニア)</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>のコピー</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation>グループ「%1」を中身ごと削除しますか？それともグループだけを削除しますか？</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>チェックポイント %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>選択範囲 %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>作業スペースが定義されていません</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>作業スペースは処理中です</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>エンボス</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>カラーオーバーレイ</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>ドロップシャドウ</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>シャドウ (内側)</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>サテン</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>光彩 (外側)</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>光彩 (内側)</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>境界線</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>ベベル</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>ピローエンボス</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>状態の位置</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>状態の削除</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>グループの終了</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>状態の切り替え</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 の取り消し</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 のやり直し</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新規レイヤー</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>新規アートレイヤー</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>レイヤーのグループ化</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>新規レイヤーマスク</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>レイヤーマスクを適用</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>レイヤーの削除</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>レイヤーマスクの削除</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>レイヤー効果の削除</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>レイヤー効果の削除</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>レイヤーのグループ解除</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>レイヤーの削除</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>レイヤー効果の複製</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>レイヤー効果の複製</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>レイヤー効果のコピー</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>レイヤー効果のコピー</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>レイヤーマスクのコピー</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>レイヤーの複製</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>レイヤーの複製</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>レイヤーのコピー</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>レイヤーのコピー</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>レイヤーの表示</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>レイヤーの非表示</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>レイヤーの表示</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>レイヤーの非表示</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>すべての効果を無効化</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>すべての効果を有効化</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>効果を無効化</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>効果を有効化</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>レイヤーとマスクのリンク</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>レイヤーとマスクのリンク解除</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>レイヤーマスクを無効化</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>レイヤーマスクを有効化</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>ロック状態の変更</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>選択範囲のロック</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>選択範囲のロック解除</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>透明部分を選択範囲に追加</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>透明部分を選択範囲から除外</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>透明部分と選択範囲の共通部分</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>マスクを選択範囲に追加</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>マスクを選択範囲から除外</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>マスクと選択範囲の共通部分</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>レイヤーのラスタライズ</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>すべてを結合</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>表示レイヤーを結合</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>グループを結合</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>レイヤーを結合</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>選択範囲のコピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>再選択</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>選択範囲を反転</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>選択範囲の削除</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>チャンネルの消去</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>カットしたレイヤー</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>コピーしたレイヤー</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>ガイドの消去</translation>
    </message>
</context>
</TS>
