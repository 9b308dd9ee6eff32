-- Stored queries of the bill of quantities, run in this order by the
-- recomputation: qcm_agg0, qcm_agg01, QAQVZCALCOLO_agg, TXCalcolo_DEL,
-- TXCALCOLO_LOAD, (TXCALCOLO_LOAD2), TXCalcolo_aqvz, qtmp_del, qTMP_load,
-- Qcm_agg1, Qcm_agg2A; then QTot. Where the values of each table come from:
--   TX_CM_ALTERN_UTE  one row per rule group of AQVZCASI; the designer's
--                     choice is kept while the group still offers it
--   TXCalcolo         rule lines measured on the project's rooms, circuits,
--                     manifolds and rolls (TXCALCOLO_LOAD)
--   AQVZCALCOLO       those lines summed per object, group, rule and detail
--   AQVZCM_TMP        per article: the lines times the cases of the chosen
--                     alternatives
--   AQVZCM            QUANT (need, rounded up), QT (units: whole packs, or
--                     the rolls counted), AGGIUNTI (the designer's additions
--                     kept in TX_CM_TMP), selez
-- Measures read from the project are taken as 0 when missing, negative or
-- not finite, and at most 1e6, so that absurd rooms give no absurd bill.
-- Prices: "ColonnaPrezzo" 1 reads PrezzoUN_Euro, anything else PrezzoUN.
INSERT INTO AQVYQuery (Nome, Passo, Testo, Parametri) VALUES
  ('qcm_agg0', 1,
   'UPDATE AQVZCM SET QT = 0, quantita = 0, QUANT = 0, AGGIUNTI = 0, selez = 0, tolleranza = 0', NULL),

  ('qcm_agg01', 1,
   'DELETE FROM TX_CM_ALTERN_UTE
     WHERE NOT EXISTS (SELECT 1 FROM AQVZCASI AS b
                        WHERE b.OGGETTO1 = TX_CM_ALTERN_UTE.OGGETTO1 AND b.GRUPPO1 = TX_CM_ALTERN_UTE.COD_CALCOLO)', NULL),
  ('qcm_agg01', 2,
   'INSERT INTO TX_CM_ALTERN_UTE (OGGETTO1, COD_CALCOLO, ALTERN)
    SELECT DISTINCT b.OGGETTO1, b.GRUPPO1, 0 FROM AQVZCASI AS b
     WHERE NOT EXISTS (SELECT 1 FROM TX_CM_ALTERN_UTE AS c
                        WHERE c.OGGETTO1 = b.OGGETTO1 AND c.COD_CALCOLO = b.GRUPPO1)', NULL),
  ('qcm_agg01', 3,
   'UPDATE TX_CM_ALTERN_UTE SET ALTERN = COALESCE(
      (SELECT a.ALTERN FROM AQVZALTERN AS a WHERE a.OGGETTO1 = TX_CM_ALTERN_UTE.OGGETTO1
          AND a.COD_CALCOLO = TX_CM_ALTERN_UTE.COD_CALCOLO AND a.ALTERN = TX_CM_ALTERN_UTE.ALTERN),
      (SELECT MIN(a.ALTERN) FROM AQVZALTERN AS a WHERE a.OGGETTO1 = TX_CM_ALTERN_UTE.OGGETTO1
          AND a.COD_CALCOLO = TX_CM_ALTERN_UTE.COD_CALCOLO AND a.inizio <> 0),
      (SELECT MIN(a.ALTERN) FROM AQVZALTERN AS a WHERE a.OGGETTO1 = TX_CM_ALTERN_UTE.OGGETTO1
          AND a.COD_CALCOLO = TX_CM_ALTERN_UTE.COD_CALCOLO),
      0)', NULL),
  ('qcm_agg01', 4,
   'UPDATE TX_CM_ALTERN_UTE SET
      ALT1 = (SELECT a.DESC_GRUPPO FROM AQVZALTERN AS a WHERE a.OGGETTO1 = TX_CM_ALTERN_UTE.OGGETTO1
                 AND a.COD_CALCOLO = TX_CM_ALTERN_UTE.COD_CALCOLO ORDER BY a.ALTERN LIMIT 1),
      ALT2 = (SELECT a.DESC_ALTERN FROM AQVZALTERN AS a WHERE a.OGGETTO1 = TX_CM_ALTERN_UTE.OGGETTO1
                 AND a.COD_CALCOLO = TX_CM_ALTERN_UTE.COD_CALCOLO AND a.ALTERN = TX_CM_ALTERN_UTE.ALTERN)', NULL),

  ('QAQVZCALCOLO_agg', 1, 'DELETE FROM AQVZCALCOLO', NULL),
  ('TXCalcolo_DEL', 1, 'DELETE FROM TXCalcolo', NULL),

  -- Pipe on rolls: metres laid (roll length less offcut) and rolls used.
  ('TXCALCOLO_LOAD', 1,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA, QUANT)
    SELECT Codtubo, ''TUBO'', ''ROTOLO'', confez,
           SUM(MIN(MAX(COALESCE(confez, 0) - COALESCE(scarto, 0), 0), 1e6)), COUNT(*)
      FROM TXROTOLI GROUP BY Codtubo, confez', NULL),
  -- Pipe of circuits without a roll, by the metre.
  ('TXCALCOLO_LOAD', 2,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT S.Codtubo, ''TUBO'', ''SFUSO'', 0, SUM(MIN(MAX(COALESCE(C.Lungtot, 0), 0), 1e6))
      FROM TXCircuiti AS C
      JOIN TXAmbienti AS A ON A.Amb = C.Codamb
      JOIN AQVYSistema AS S ON S.CodPav = A.tipoPav
     WHERE NOT EXISTS (SELECT 1 FROM TXROTOLI AS R WHERE R.ID = C.id_rotolo)
     GROUP BY S.Codtubo', NULL),
  -- Panels: the area that carries panels, per panel.
  ('TXCALCOLO_LOAD', 3,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT CODPANN, ''PANNELLI'', ''SUPERFICIE'', 0, SUM(MIN(MAX(COALESCE(Suppan, 0), 0), 1e6))
      FROM TXAmbienti GROUP BY CODPANN', NULL),
  -- Laying accessories: pipe metres and panel area of the rooms, per panel.
  ('TXCALCOLO_LOAD', 4,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT A.CODPANN, ''POSA'', ''CLIPS'', 0, SUM(MIN(MAX(COALESCE(C.Lungtot, 0), 0), 1e6))
      FROM TXCircuiti AS C JOIN TXAmbienti AS A ON A.Amb = C.Codamb GROUP BY A.CODPANN', NULL),
  ('TXCALCOLO_LOAD', 5,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT CODPANN, ''POSA'', ''FILM'', 0, SUM(MIN(MAX(COALESCE(Suppan, 0), 0), 1e6))
      FROM TXAmbienti GROUP BY CODPANN', NULL),
  -- Manifolds by type and outlets (as the manifold page counts them; 13
  -- stands for more than the largest body), cabinets by width, ball valves.
  ('TXCALCOLO_LOAD', 6,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''COLLETTORE'', tipo, MIN(MAX(uscite, 2), 13), COUNT(*)
      FROM (SELECT COALESCE((SELECT T.c1 FROM AQVYDATI_colle AS T WHERE T.Nome = M.TipoCollettore), ''C100'') AS tipo,
                   COALESCE(M.Ncircuiti, 0) - COALESCE(M.NattacchiDoppi, 0)
                     + COALESCE(M.NattacchiBassaTemperatura, 0) AS uscite
              FROM TXCollettori AS M)
     WHERE uscite > 0 GROUP BY 3, 4', NULL),
  ('TXCALCOLO_LOAD', 7,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''CASSETTA'', ''LARGHEZZA'',
           CASE WHEN uscite <= 5 THEN 600 WHEN uscite <= 9 THEN 800 ELSE 1000 END, COUNT(*)
      FROM (SELECT COALESCE(Ncircuiti, 0) - COALESCE(NattacchiDoppi, 0)
                     + COALESCE(NattacchiBassaTemperatura, 0) AS uscite FROM TXCollettori)
     WHERE uscite > 0 GROUP BY 4', NULL),
  ('TXCALCOLO_LOAD', 8,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''VARIE'', ''VALVOLE'', 0, COUNT(*) FROM TXCollettori', NULL),
  -- Per circuit: two adapters by the diameter of its pipe, one actuator.
  ('TXCALCOLO_LOAD', 9,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''RACCORDI'', ''ADATTATORE'', P.diame, 2 * COUNT(*)
      FROM TXCircuiti AS C
      JOIN TXAmbienti AS A ON A.Amb = C.Codamb
      JOIN AQVYSistema AS S ON S.CodPav = A.tipoPav
      JOIN AQVYArttubi AS P ON P.cod_calcolo = S.Codtubo
     GROUP BY P.diame', NULL),
  ('TXCALCOLO_LOAD', 10,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''TESTINE'', ''CIRCUITO'', 0, COUNT(*) FROM TXCircuiti', NULL),
  ('TXCALCOLO_LOAD', 11,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''REGOLAZIONE'', ''AMBIENTE'', 0, COUNT(*)
      FROM TXAmbienti AS A WHERE EXISTS (SELECT 1 FROM TXCircuiti AS C WHERE C.Codamb = A.Amb)', NULL),
  -- Edge strip: the room perimeter, or its estimate from the area (a
  -- rectangle with sides 1.5 : 1) where none is stored.
  ('TXCALCOLO_LOAD', 12,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''FASCIA'', ''PERIMETRO'', 0,
           SUM(CASE WHEN perimetro > 0 THEN perimetro
                    WHEN area > 0 THEN 2 * (sqrt(1.5 * area) + area / sqrt(1.5 * area)) ELSE 0 END)
      FROM (SELECT MIN(MAX(COALESCE(PERIMETRO, 0), 0), 1e6) AS perimetro,
                   MIN(MAX(COALESCE(NULLIF(Suppan, 0), SupT, 0), 0), 1e6) AS area FROM TXAmbienti)', NULL),
  -- Expansion joints: rooms over 40 m2, one joint as long as a side.
  ('TXCALCOLO_LOAD', 13,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT ''IMPIANTO'', ''GIUNTI'', ''LUNGHEZZA'', 0, SUM(sqrt(area))
      FROM (SELECT MIN(MAX(COALESCE(SupT, 0), 0), 1e6) AS area FROM TXAmbienti) WHERE area > 40', NULL),
  -- Screed volume per system: floor area times the whole screed layer, the
  -- thickness above the pipes (mm, the room's or the system's) plus the
  -- pipe layer below it (the pipe's outer diameter and any screed under
  -- the pipe of the panel).
  ('TXCALCOLO_LOAD', 14,
   'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA)
    SELECT A.tipoPav, ''MASSETTO'', ''VOLUME'', 0,
           SUM(MIN(MAX(COALESCE(A.SupT, 0), 0), 1e6)
               * (MIN(MAX(COALESCE(NULLIF(A.Spes_massetto, 0), S.SpessMassetto, 0), 0), 1e3)
                  + MIN(MAX(COALESCE((SELECT MAX(P.diame) FROM AQVYArttubi AS P WHERE P.cod_calcolo = S.Codtubo), 0), 0), 1e3)
                  + MIN(MAX(COALESCE((SELECT MAX(K.MassettoSottoTubo) FROM AQVYArtpann AS K WHERE K.cod_calcolo = S.Codpann), 0), 0), 1e3))
               / 1000)
      FROM TXAmbienti AS A LEFT JOIN AQVYSistema AS S ON S.CodPav = A.tipoPav
     GROUP BY A.tipoPav', NULL),

  ('TXCalcolo_aqvz', 1,
   'INSERT INTO AQVZCALCOLO (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA, QUANT)
    SELECT oggetto1, COD_CALCOLO, FORMULA, DETT1, SUM(QUANTITA), SUM(QUANT)
      FROM TXCalcolo GROUP BY oggetto1, COD_CALCOLO, FORMULA, DETT1', NULL),

  ('qtmp_del', 1, 'DELETE FROM AQVZCM_TMP', NULL),
  ('qTMP_load', 1,
   'INSERT INTO AQVZCM_TMP (Codice, QUANTITA, QUANT)
    SELECT b.Codice, SUM(a.QUANTITA * b.Fattore), SUM(a.QUANT)
      FROM AQVZCALCOLO AS a
      JOIN AQVZCASI AS b ON a.oggetto1 = b.OGGETTO1 AND a.COD_CALCOLO = b.GRUPPO1
                        AND a.FORMULA = b.FUNZIONE AND a.DETT1 = b.DETTART
      JOIN TX_CM_ALTERN_UTE AS c ON b.OGGETTO1 = c.OGGETTO1 AND b.GRUPPO1 = c.COD_CALCOLO AND b.ALTERN = c.ALTERN
     WHERE a.QUANTITA > 0
     GROUP BY b.Codice', NULL),

  -- The need rounds up: 0.4 kg of additive is 1 kg.
  ('Qcm_agg1', 1,
   'UPDATE AQVZCM SET
      QUANT = (SELECT CAST(ceil(t.QUANTITA - 1e-9) AS INTEGER) FROM AQVZCM_TMP AS t WHERE t.Codice = AQVZCM.Codice),
      quantita = (SELECT CAST(ceil(COALESCE(t.QUANT, 0) - 1e-9) AS INTEGER) FROM AQVZCM_TMP AS t WHERE t.Codice = AQVZCM.Codice)
    WHERE EXISTS (SELECT 1 FROM AQVZCM_TMP AS t WHERE t.Codice = AQVZCM.Codice)', NULL),

  -- The designer's additions, then units as the row rule gives them:
  -- packaged articles the fewest whole packs (the step rounded, halves to
  -- even) covering need and additions, the others the units a rule counted
  -- or the need over the unit content.
  ('Qcm_agg2A', 1,
   'UPDATE AQVZCM SET AGGIUNTI = COALESCE(
      (SELECT MIN(MAX(t.aggiunti, -32768), 32767) FROM TX_CM_TMP AS t
        WHERE t.Codice = AQVZCM.Codice ORDER BY t.rowid LIMIT 1), 0)', NULL),
  ('Qcm_agg2A', 2,
   'WITH passi(Codice, passo) AS (
      SELECT Codice, CASE WHEN abs(CONFEZIONE - trunc(CONFEZIONE)) = 0.5 THEN 2 * round(CONFEZIONE / 2)
                          ELSE round(CONFEZIONE) END FROM AQVZCM)
    UPDATE AQVZCM SET QT = CASE
      WHEN multiplo_confezione > 0 AND conf > 0 AND (SELECT passo FROM passi WHERE passi.Codice = AQVZCM.Codice) BETWEEN 1 AND 1e6 THEN
        (SELECT MIN(passo * MAX(0, ceil((AQVZCM.QUANT + AQVZCM.AGGIUNTI) / (AQVZCM.conf * passo) - 1e-9)), 1e9)
           FROM passi WHERE passi.Codice = AQVZCM.Codice)
      WHEN quantita > 0 THEN quantita
      WHEN conf > 0 THEN MIN(ceil(QUANT / conf - 1e-9), 1e9)
      ELSE QUANT END', NULL),
  ('Qcm_agg2A', 3, 'UPDATE AQVZCM SET AGGIUNTI = -QT WHERE QT + AGGIUNTI < 0', NULL),
  ('Qcm_agg2A', 4, 'UPDATE AQVZCM SET selez = CASE WHEN QT = 0 AND AGGIUNTI = 0 THEN 0 ELSE -1 END', NULL),

  -- Totals as packaged (units x content x price, additions of unpackaged
  -- articles on top) and independent of packages (need and additions x
  -- price); each line rounded to the cent, as printed.
  ('QTot', 1,
   'SELECT round(COALESCE(SUM(netto), 0), 2) AS TNetto, round(COALESCE(SUM(iva), 0), 2) AS TIVA,
           round(COALESCE(SUM(netto + iva), 0), 2) AS TLordo,
           round(COALESCE(SUM(netto_no), 0), 2) AS Tnetto_No, round(COALESCE(SUM(iva_no), 0), 2) AS TIVA_No,
           round(COALESCE(SUM(netto_no + iva_no), 0), 2) AS TLordo_No
      FROM (SELECT Costo AS netto, round(Costo * aliquota / 100, 2) AS iva,
                   CostoNo AS netto_no, round(CostoNo * aliquota / 100, 2) AS iva_no
              FROM (SELECT round(pu * conf * N, 2) AS Costo, round(pu * (conf * AGGIUNTI + QUANT), 2) AS CostoNo,
                           COALESCE(iva, 0) AS aliquota
                      FROM (SELECT CASE WHEN ?1 = 1 THEN PrezzoUN_Euro ELSE PrezzoUN END AS pu, conf, AGGIUNTI, QUANT, iva,
                                   QT + CASE WHEN multiplo_confezione > 0 THEN 0 ELSE AGGIUNTI END AS N
                              FROM AQVZCM WHERE selez <> 0 AND Livellon BETWEEN 1 AND 12 AND QT + AGGIUNTI >= 1)))',
   'ColonnaPrezzo'),

  ('QTotFiltro', 1,
   'SELECT F.Livellon AS ID, F.LivelloT AS NomeFiltro,
           round(SUM(netto), 2) AS Netto, round(SUM(iva), 2) AS IVA, round(SUM(netto + iva), 2) AS Lordo,
           round(SUM(netto_no), 2) AS Netto_No, round(SUM(iva_no), 2) AS IVA_No,
           round(SUM(netto_no + iva_no), 2) AS Lordo_No
      FROM (SELECT Livellon, Costo AS netto, round(Costo * aliquota / 100, 2) AS iva,
                   CostoNo AS netto_no, round(CostoNo * aliquota / 100, 2) AS iva_no
              FROM (SELECT Livellon, round(pu * conf * N, 2) AS Costo, round(pu * (conf * AGGIUNTI + QUANT), 2) AS CostoNo,
                           COALESCE(iva, 0) AS aliquota
                      FROM (SELECT Livellon, CASE WHEN ?1 = 1 THEN PrezzoUN_Euro ELSE PrezzoUN END AS pu, conf, AGGIUNTI, QUANT, iva,
                                   QT + CASE WHEN multiplo_confezione > 0 THEN 0 ELSE AGGIUNTI END AS N
                              FROM AQVZCM WHERE selez <> 0 AND Livellon BETWEEN 1 AND 12 AND QT + AGGIUNTI >= 1))) AS r
      JOIN AQVY_filtri AS F ON F.Livellon = r.Livellon
     GROUP BY F.Livellon, F.LivelloT ORDER BY F.Livellon',
   'ColonnaPrezzo'),

  -- The printed lines: N the units billed, Costo = N x content x price.
  ('QSTAMPACM_A', 1,
   'SELECT M.Codice, M.dbREVE, M.um, M.AGGIUNTI, M.QUANT, M.QT, M.conf, M.pu AS pu_attivo, M.N, M.pu AS Prezzo,
           M.Descrizione, M.cod_immagine, M.importanza, F.LivelloT AS NomeFiltro, M.Livellon, M.iva,
           M.CONFEZIONE, M.multiplo_confezione,
           round(M.pu * M.conf * M.N, 2) AS Costo, M.QT * M.conf - M.QUANT
             - CASE WHEN M.multiplo_confezione > 0 THEN M.AGGIUNTI ELSE 0 END AS Scarto
      FROM (SELECT *, CASE WHEN ?1 = 1 THEN PrezzoUN_Euro ELSE PrezzoUN END AS pu,
                   QT + CASE WHEN multiplo_confezione > 0 THEN 0 ELSE AGGIUNTI END AS N
              FROM AQVZCM WHERE selez <> 0 AND Livellon BETWEEN 1 AND 12 AND QT + AGGIUNTI >= 1) AS M
      LEFT JOIN AQVY_filtri AS F ON F.Livellon = M.Livellon
     ORDER BY M.Livellon, M.importanza, M.Codice',
   'ColonnaPrezzo'),

  ('QConta_immagini', 1,
   'SELECT M.cod_immagine, COUNT(M.cod_immagine) AS ConteggioDicod_immagine, F.LivelloT AS NomeFiltro
      FROM AQVZCM AS M LEFT JOIN AQVY_filtri AS F ON F.Livellon = M.Livellon
     WHERE M.selez <> 0 AND M.Livellon BETWEEN 1 AND 12 AND M.QT + M.AGGIUNTI >= 1
     GROUP BY M.Livellon, M.cod_immagine ORDER BY M.Livellon, MIN(M.importanza)', NULL);
