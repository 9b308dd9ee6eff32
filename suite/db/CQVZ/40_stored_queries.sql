-- Stored queries over the open project's tables (which the catalog sees on
-- the same connection). "QFiltraSistemi" is rewritten to this form at every
-- project open.
INSERT INTO AQVYQuery (Nome, Passo, Testo, Parametri) VALUES
  ('TXRotoli_del', 1, 'DELETE FROM TXROTOLI', NULL),
  ('TXTUBI_ROTOLI', 1,
   'SELECT S.Codtubo AS Codtubo, C.Lungtot AS Lungtot, C.id_circuito AS id_circuito
      FROM TXCircuiti AS C
      LEFT JOIN TXAmbienti AS A ON A.Amb = C.Codamb
      LEFT JOIN AQVYSistema AS S ON S.CodPav = A.tipoPav
     ORDER BY S.Codtubo, C.Codamb, C.Codxamb, C.id_circuito', NULL);
